"use strict";
// The other windows' texts come from the core's description, as the desktop windows' do: an
// element names its text by key, in data-text for what it shows, data-label-text for its
// accessible name and data-alt-text for a picture's words.
function FillWindowTexts(core) {
  const texts = new Map(ListOf(core.WindowTextRows()).map((row) => [row.key, row.text]));
  const text = (key) => {
    if (!texts.has(key))
      throw new Error(`no window text ${key}`);
    return texts.get(key);
  };
  for (const element of document.querySelectorAll("[data-text]"))
    element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll("[data-label-text]"))
    element.setAttribute("aria-label", text(element.dataset.labelText));
  for (const element of document.querySelectorAll("[data-alt-text]"))
    element.alt = text(element.dataset.altText);
  return text;
}
