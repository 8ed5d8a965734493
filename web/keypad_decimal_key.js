"use strict";
// The keypad's decimal key types the decimal separator of the player's language, whatever the
// keyboard layout puts on it; so does the Arabic decimal separator, which Arabic layouts put on
// that key. The replacement goes through the box's own editing, so read-only boxes refuse it.
function TypeDecimalSeparatorFromKeypad(box, separator) {
  box.addEventListener("keydown", (event) => {
    const pointOrComma = event.key === "." || event.key === ",";
    const decimalKey = (event.code === "NumpadDecimal" && pointOrComma) || event.key === "\u066B";
    if (!decimalKey || event.key === separator || box.readOnly)
      return;
    event.preventDefault();
    box.setRangeText(separator, box.selectionStart, box.selectionEnd, "end");
    box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText",
                                                data: separator }));
  });
}
