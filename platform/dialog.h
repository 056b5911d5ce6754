// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/tree_control.h"

namespace platform {

class DialogWindow;
class PaintContext;
class DataExchange;

// What a colour request answers for one control (or, with id 0, the dialog
// itself): the text colour, whether text is drawn without a background, and
// the brush that fills behind it. Unset fields keep the default look.
struct ControlColors {
  std::optional<Color> textColor;
  bool transparent = false;
  std::optional<Color> brush;
};

// An input event before the dialog's own keyboard handling sees it.
struct InputMessage {
  enum class Kind { KeyDown, LeftButtonDown, LeftButtonUp, Other };
  // Letters come as their upper-case character ('A' to 'Z') whatever the shift
  // state; the arrows have codes of their own, outside the characters.
  enum Key { kEscape = 0x1B, kReturn = 0x0D, kSpace = 0x20, kLeft = 0x1025, kUp, kRight, kDown };
  Kind kind = Kind::Other;
  int key = 0;        // KeyDown: one of Key, a letter, or another key's code
  int controlId = 0;  // the control it is addressed to; 0 for the dialog itself
};

enum class FilterResult {
  Translate,  // the dialog's standard handling: Escape cancels, Enter is OK
  PassOn,     // delivered as an ordinary input, without the dialog keys
  Discard,    // dropped
};

// A window built from a template, run modally again and again. Only the
// object's fields survive between runs; the window exists during DoModal.
class Dialog {
 public:
  explicit Dialog(const DialogTemplate& dialogTemplate, Dialog* parent = nullptr);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // A true nested modal run; returns the code given to EndDialog.
  int DoModal();
  // Marks the run to end; the code reaches DoModal's caller. Idempotent.
  void EndDialog(int result);
  bool IsOpen() const;

  // Data exchange: true moves controls into fields (with validation), false
  // moves fields into controls.
  bool UpdateData(bool saveAndValidate = true);

  // Per-window timers by id; a new SetTimer with a running id restarts it.
  bool SetTimer(int id, int periodMs);
  void KillTimer(int id);

  // Asks for a paint; `erase` fills the area with the dialog's brush first.
  void Invalidate(bool erase = true);
  // Carries out a pending paint now.
  void UpdateWindow();

  // Controls by id.
  void ShowControl(int id, bool show);
  bool IsControlVisible(int id) const;
  // Position and size in client pixels, as from the left (mirrored with the
  // window from the right, as the template's are); `show` also makes it visible.
  void SetControlPos(int id, Rect pixels, bool show = false);
  Rect GetControlRect(int id) const;
  void SetControlImage(int id, const Bitmap& bitmap);
  void SetControlText(int id, const std::string& text);
  std::string GetControlText(int id) const;
  void SetFocus(int id);
  // Selects the whole text of an edit control, so that typing replaces it.
  void SelectControlText(int id);
  // A focus ring drawn over a picture control, in `ring`'s colour; none removes it.
  void SetControlRing(int id, std::optional<Color> ring);
  // The tree view control `id` while the window runs; null otherwise.
  TreeControl* GetTreeControl(int id);
  // An accessible name for screen readers.
  void SetControlAccessibleName(int id, const std::string& name);
  // A part that OnPaint draws, lying at `area`, as screen readers find it: a
  // gauge whose value lies between 0 and `maximum`, named `name` with how the
  // value reads ("Time left: 35 seconds"). Called again, it moves the
  // window's one gauge.
  void DescribeGauge(Rect area, const std::string& name, int value, int maximum, const std::string& reading);
  // The window's name for screen readers, also given to what is painted in
  // its client area; the template's until it is set.
  void SetAccessibleName(const std::string& name);
  // Says `text` through a screen reader, when one runs, without moving the
  // keyboard's focus; said once the window shows when it does not yet.
  void Announce(const std::string& text);
  // What screen readers say of the window after its name: how to use it.
  void SetAccessibleDescription(const std::string& text);

  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const;

  void Minimize();
  void Restore();
  bool IsIconic() const;

  // Menus: check marks by command, kept across runs.
  void CheckMenuItem(int command, bool checked);
  bool IsMenuItemChecked(int command) const;

  void SetIconResource(const std::string& resourcePath);

  // Clicks on controls, menu commands and the like, as a test or a person would.
  void SendCommand(int id);
  // Hands an input message through the filter and the standard handling.
  void SendInput(const InputMessage& message);

  const DialogTemplate& Template() const { return m_template; }
  // Takes the texts of `texts`, the same template in another language: the
  // caption, the menus (their check marks kept), the controls' texts and
  // names. What the program set itself since, it sets again.
  void Retranslate(const DialogTemplate& texts);
  // The painted client area as it stands, for tests.
  Bitmap Snapshot() const;

 protected:
  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(DataExchange& dx);
  virtual void OnPaint(PaintContext& dc);
  // Returns true when the request's answer was set.
  virtual bool OnCtlColor(ControlColors& colors, int controlId);
  virtual void OnTimer(int id);
  // Returns true when handled; IDOK and IDCANCEL reach OnOK and OnCancel otherwise.
  virtual bool OnCommand(int id);
  virtual FilterResult PreTranslateMessage(const InputMessage& message);
  // A tree view control's item was expanded or collapsed, by the user or by Expand.
  virtual void OnTreeItemExpanded(int controlId, TreeItem item, bool expanded);

 private:
  friend class DialogWindow;
  friend DialogWindow* WindowOf(Dialog& dialog);
  friend Dialog* InnermostDialog();
  void DispatchCommand(int id);
  void HandleInput(const InputMessage& message, FilterResult result);

  DialogTemplate m_template;
  Dialog* m_parent;
  std::unique_ptr<DialogWindow> m_window;
  std::map<int, bool> m_menuChecks;
  std::string m_iconPath;
  bool m_ended = false;
  int m_result = IDCANCEL;
};

// Whether the player's last press in any window was a key rather than a
// pointer's button: as desktops do, a focus ring shows only for the keys.
bool KeysInUse();

}  // namespace platform
