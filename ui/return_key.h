#pragma once

class QWidget;

// Return and Enter press the focused command button of a window, as Space does. Qt's buttons
// do so only inside a dialog. Answers false when the focus is on no command button of window.
[[nodiscard]] bool PressFocusedButton(QWidget* window);
