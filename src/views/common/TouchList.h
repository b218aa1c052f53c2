#pragma once

class QListView;

// Makes a list finger-friendly: kinetic scrolling, per-pixel scrolling, single selection,
// no editing, no horizontal scroll bar.
void makeTouchList(QListView *list);
