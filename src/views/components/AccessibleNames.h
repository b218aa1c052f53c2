#pragma once

class QWidget;

// What a screen reader says for each control: a field is named by the caption laid out just
// before it, an icon-only button by its tool tip. Names already given are kept.
namespace AccessibleNames {

// Names every control below root; cheap enough to run again after a screen adds controls.
void nameControls(QWidget *root);

// Overlay dialogs announce themselves as dialogs, named by their title (or message).
void installDialogRole();

} // namespace AccessibleNames
