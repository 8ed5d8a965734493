"use strict";
// The player's languages give the separators, as the desktop's locale does: the browser's first
// language that it can format numbers in.
function UserNumberFormat() {
  const parts = new Intl.NumberFormat(navigator.languages, { useGrouping: true })
    .formatToParts(12345.6);
  const part = (type) => (parts.find((p) => p.type === type) || { value: "" }).value;
  return { decimalSeparator: part("decimal") || ".", thousandsSeparator: part("group") };
}
