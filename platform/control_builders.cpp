// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/control_builders.h"

#include <limits>

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "platform/controls.h"
#include "platform/fitting_label.h"
#include "platform/tree_widget.h"

namespace platform {

namespace {

Qt::Alignment TextAlignment(std::uint32_t style) {
  if (style & kCenter) return Qt::AlignHCenter;
  if (style & kRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Digits and nothing else, as a number box takes them.
class DigitsOnly final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      if (c < u'0' || c > u'9') return Invalid;
    }
    return Acceptable;
  }
};

QWidget* BuildEdit(const ControlTemplate& c, const ControlSite& site, Qt::Alignment kept) {
  auto* edit = new QLineEdit(site.client);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setReadOnly(c.style & kReadOnly);
  edit->setAlignment(TextAlignment(c.style) | Qt::AlignVCenter | kept);
  edit->setFrame(c.style & (kBorder | kSunken));
  if (c.style & kNumber) {
    edit->setValidator(new DigitsOnly(edit));
  }
  edit->setText(QString::fromStdString(c.text));
  // Without a tab stop, only a click gives it the keys.
  if (!(c.style & kTabStop)) edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

QWidget* BuildText(const ControlTemplate& c, const ControlSite& site, Qt::Alignment kept) {
  // A language with longer words takes a smaller font where the box is too small for them.
  auto* label = new FittingLabel(QString::fromStdString(c.text), site.client);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(TextAlignment(c.style) | Qt::AlignTop | kept);
  label->setWordWrap(c.units.height >= 16);
  label->setAttribute(Qt::WA_TransparentForMouseEvents, !(c.style & kNotify));
  if (!(c.style & kTabStop)) label->setFocusPolicy(Qt::NoFocus);
  return label;
}

// A frame or a picture; with kNotify, a click area.
QWidget* BuildStatic(const ControlTemplate& c, const ControlSite& site, Qt::Alignment) {
  auto* control = new StaticControl(c.style & kNotify, c.style & kBlackFrame, site.client);
  control->clicked = [command = site.command, id = c.id] { command(id); };
  if (!(c.style & kTabStop)) {
    control->setFocusPolicy(Qt::NoFocus);
  } else if (c.style & kNotify) {
    control->setFocusPolicy(Qt::TabFocus);  // a click area the keys reach, pressed with Space or Enter
  }
  return control;
}

// A button takes the keys whatever its style. Which one Enter presses is the
// dialog's choice, never the button's own.
QWidget* BuildButton(const ControlTemplate& c, const ControlSite& site, Qt::Alignment) {
  auto* button = new QPushButton(QString::fromStdString(c.text), site.client);
  button->setAutoDefault(false);
  button->setDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [command = site.command, id = c.id] { command(id); });
  return button;
}

QWidget* BuildTree(const ControlTemplate& c, const ControlSite& site, Qt::Alignment) {
  auto* tree = new TreeWidget(site.client);
  tree->setRootIsDecorated(c.style & (kHasButtons | kLinesAtRoot));
  tree->expandedChanged = [expandedChanged = site.treeExpanded, id = c.id](TreeItem item, bool expanded) {
    expandedChanged(id, item, expanded);
  };
  if (!(c.style & kTabStop)) tree->setFocusPolicy(Qt::NoFocus);
  return tree;
}

}  // namespace

QWidget* BuildControl(const ControlTemplate& c, const ControlSite& site, Qt::Alignment kept) {
  switch (c.kind) {
    case ControlKind::Edit: return BuildEdit(c, site, kept);
    case ControlKind::Text: return BuildText(c, site, kept);
    case ControlKind::Frame:
    case ControlKind::Picture: return BuildStatic(c, site, kept);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return BuildButton(c, site, kept);
    case ControlKind::TreeView: return BuildTree(c, site, kept);
  }
  return nullptr;
}

}  // namespace platform
