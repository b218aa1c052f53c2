#pragma once

class QScrollArea;

// A form opens at its top: the title and first field in view, whatever the last form shown
// in the same page was scrolled to.
namespace PageStart {

// Scrolls page back to its top each time it becomes visible.
void atTopWhenShown(QScrollArea *page);

} // namespace PageStart
