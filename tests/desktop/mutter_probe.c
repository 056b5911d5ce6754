// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

/* A Mutter plugin that tells the desktop checks what Mutter manages.
 *
 * Loaded with `mutter --mutter-plugin=/path/to/mutter_probe.so` in place of
 * Mutter's default plugin, it plays no effects (every map, minimise and close
 * completes at once) and draws no background, and offers on the session bus,
 * as org.brindle.DesktopProbe at /org/brindle/DesktopProbe:
 *   Windows() -> aa{sv}   every window, bottom to top: id, pid, title,
 *                         minimized, showing, focused, urgent, application
 *                         (WM_CLASS or Wayland app id), frame, client, buffer
 *                         (x, y, width, height on screen), xwindow, parent
 *   Activate(t id) -> b   activates a window as a click on it would
 * Placement, focus and stacking are Mutter's own.
 */

#include <gio/gio.h>
#include <meta/compositor-mutter.h>
#include <meta/display.h>
#include <meta/meta-plugin.h>
#include <meta/meta-workspace-manager.h>
#include <meta/window.h>
#include <meta/workspace.h>

// Answers D-Bus calls about the compositor's windows from inside Mutter's own process. Starting
// the plugin shows the stage, registers one object on the session bus with the plugin itself as
// its call data, and then asks for the bus name. A call gets the display back from that plugin and
// takes a fresh list of windows in stacking order, which it either describes as dictionaries or
// searches for an id. No window is remembered between calls, so clients refer to windows by id.
G_DECLARE_FINAL_TYPE(BrindleProbe, brindle_probe, BRINDLE, PROBE, MetaPlugin)

struct _BrindleProbe {
  // Has to come first: GObject casts between the probe and MetaPlugin rely on both starting at the
  // same address.
  MetaPlugin parent;
  guint owner;
  // Registration id of the bus object; 0 means that the registration failed.
  guint object;
};

// Defines the type and the symbols Mutter looks for when it loads the module. It finds the
// class_init and init functions by the brindle_probe prefix, so those names must match.
META_PLUGIN_DECLARE(BrindleProbe, brindle_probe)

static const char introspection[] =
    "<node>"
    "  <interface name='org.brindle.DesktopProbe'>"
    "    <method name='Windows'><arg type='aa{sv}' direction='out'/></method>"
    "    <method name='Activate'><arg type='t' direction='in'/><arg type='b' direction='out'/></method>"
    "  </interface>"
    "</node>";

// The result is a floating reference that the builder in describe takes over, so nobody unrefs it.
// A 640 by 480 window at 10, 20 gives (10, 20, 640, 480).
static GVariant* rectangle(MetaRectangle* r) { return g_variant_new("(iiii)", r->x, r->y, r->width, r->height); }

// Each key is present for every window: what a window lacks is sent as 0 or as empty text, since
// D-Bus has no null value.
static GVariant* describe(MetaDisplay* display, MetaWindow* window) {
  MetaWorkspaceManager* workspaces = meta_display_get_workspace_manager(display);
  MetaWorkspace* current = meta_workspace_manager_get_active_workspace(workspaces);
  MetaRectangle frame, client, buffer;
  meta_window_get_frame_rect(window, &frame);
  meta_window_frame_rect_to_client_rect(window, &frame, &client);
  meta_window_get_buffer_rect(window, &buffer);
  gboolean minimized = FALSE, urgent = FALSE, attention = FALSE;
  g_object_get(window, "minimized", &minimized, "urgent", &urgent, "demands-attention", &attention, NULL);
  MetaWindow* parent = meta_window_get_transient_for(window);
  const char* title = meta_window_get_title(window);
  const char* application = meta_window_get_wm_class(window);

  GVariantBuilder entry;
  g_variant_builder_init(&entry, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&entry, "{sv}", "id", g_variant_new_uint64(meta_window_get_id(window)));
  g_variant_builder_add(&entry, "{sv}", "pid", g_variant_new_int32(meta_window_get_pid(window)));
  g_variant_builder_add(&entry, "{sv}", "title", g_variant_new_string(title ? title : ""));
  g_variant_builder_add(&entry, "{sv}", "minimized", g_variant_new_boolean(minimized));
  // Both conditions must hold: a window that is not hidden but lies on workspace 2 while workspace
  // 1 is active counts as not showing.
  g_variant_builder_add(
      &entry, "{sv}", "showing",
      g_variant_new_boolean(!meta_window_is_hidden(window) && meta_window_located_on_workspace(window, current)));
  g_variant_builder_add(&entry, "{sv}", "focused", g_variant_new_boolean(meta_window_has_focus(window)));
  // Two separate window properties become one flag, and either is enough to set it.
  g_variant_builder_add(&entry, "{sv}", "urgent", g_variant_new_boolean(urgent || attention));
  g_variant_builder_add(&entry, "{sv}", "application", g_variant_new_string(application ? application : ""));
  g_variant_builder_add(&entry, "{sv}", "frame", rectangle(&frame));
  g_variant_builder_add(&entry, "{sv}", "client", rectangle(&client));
  g_variant_builder_add(&entry, "{sv}", "buffer", rectangle(&buffer));
  // Only X11 clients have an X window id; a Wayland client gets 0.
  g_variant_builder_add(&entry, "{sv}", "xwindow",
                        g_variant_new_uint64(meta_window_get_client_type(window) == META_WINDOW_CLIENT_TYPE_X11
                                                 ? meta_window_get_xwindow(window)
                                                 : 0));
  // The same kind of number as "id", so a client can look the parent up in the same reply.
  g_variant_builder_add(&entry, "{sv}", "parent", g_variant_new_uint64(parent ? meta_window_get_id(parent) : 0));
  return g_variant_builder_end(&entry);
}

static void method_called(GDBusConnection* connection, const char* sender, const char* path, const char* interface,
                          const char* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  (void)connection, (void)sender, (void)path, (void)interface;
  // The plugin that start passed along at registration.
  MetaDisplay* display = meta_plugin_get_display(META_PLUGIN(data));
  GList* all = meta_display_list_all_windows(display);
  GSList* windows = NULL;
  // Copied because the sort takes a GSList. Prepending reverses the order, which does no harm as
  // the sort follows.
  for (GList* item = all; item; item = item->next) windows = g_slist_prepend(windows, item->data);
  g_list_free(all);
  GSList* sorted = meta_display_sort_windows_by_stacking(display, windows);
  // The sort returned a list of its own. Only list cells are freed here, never the windows, which
  // belong to Mutter.
  g_slist_free(windows);

  if (g_strcmp0(method, "Windows") == 0) {
    GVariantBuilder list;
    g_variant_builder_init(&list, G_VARIANT_TYPE("aa{sv}"));
    for (GSList* item = sorted; item; item = item->next)
      g_variant_builder_add_value(&list, describe(display, item->data));
    // Takes over the invocation, as the other replies do, so each branch must answer exactly once.
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(aa{sv})", &list));
  } else if (g_strcmp0(method, "Activate") == 0) {
    guint64 id;
    g_variant_get(parameters, "(t)", &id);
    gboolean found = FALSE;
    for (GSList* item = sorted; item; item = item->next) {
      if (meta_window_get_id(item->data) == id) {
        // Asks for the current time, because Mutter may refuse focus to an activation older than
        // the user's last action.
        meta_window_activate(item->data, meta_display_get_current_time_roundtrip(display));
        found = TRUE;
      }
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", found));
  } else {
    // GDBus itself turns away methods that the introspection data lacks, so this catches one
    // declared there without a branch here.
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "no method %s",
                                          method);
  }
  g_slist_free(sorted);
}

static const GDBusInterfaceVTable vtable = {.method_call = method_called};

static void start(MetaPlugin* plugin) {
  BrindleProbe* self = BRINDLE_PROBE(plugin);
  MetaDisplay* display = meta_plugin_get_display(plugin);
  // Done before the bus is tried, so the stage is shown even when start returns early.
  clutter_actor_show(meta_get_stage_for_display(display));

  GError* error = NULL;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (!bus) {
    g_warning("mutter_probe: no session bus: %s", error->message);
    g_error_free(error);
    return;
  }
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, NULL);
  self->object = g_dbus_connection_register_object(bus, "/org/brindle/DesktopProbe", node->interfaces[0], &vtable,
                                                   plugin, NULL, &error);
  if (!self->object) {
    g_warning("mutter_probe: %s", error->message);
    g_error_free(error);
  }
  g_dbus_node_info_unref(node);
  // Requested after the object is registered, so that a client that waits for the name finds the
  // object already there.
  self->owner = g_bus_own_name_on_connection(bus, "org.brindle.DesktopProbe", G_BUS_NAME_OWNER_FLAGS_NONE, NULL, NULL,
                                             NULL, NULL);
  g_object_unref(bus);
}

static const MetaPluginInfo* plugin_info(MetaPlugin* plugin) {
  (void)plugin;
  // Static because Mutter gets a pointer to it that must outlive the call.
  static const MetaPluginInfo info = {"Brindle desktop probe", "1", "Brindle", "GPL",
                                      "Tells the desktop checks what Mutter manages"};
  return &info;
}

static void brindle_probe_class_init(BrindleProbeClass* klass) {
  MetaPluginClass* plugin = META_PLUGIN_CLASS(klass);
  // The effect hooks stay unset, which leaves Mutter nothing to wait for when a window maps,
  // minimises or closes.
  plugin->start = start;
  plugin->plugin_info = plugin_info;
}

// Nothing to set: GObject hands over instances filled with zeros, so both ids start at 0.
static void brindle_probe_init(BrindleProbe* self) { (void)self; }
