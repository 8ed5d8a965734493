"use strict";
// Makes the main window's controls from the core's description of the window, the same rows
// that the desktop program places: each control at its place, with its caption, its state at
// start, its accessible name, its caption's buddy and its Tab position. The controls stand in
// the page in the description's order, which screen readers read; Tab follows the positions.

// The layout's unit: 15 twips make one pixel of the desktop window; CSS scales that pixel.
function PlaceInTwips(element, row) {
  const px = (twips) => `calc(var(--px) * ${twips / 15})`;
  element.style.left = px(row.left);
  element.style.top = px(row.top);
  element.style.width = px(row.width);
  element.style.height = px(row.height);
}

function MakeControl(row) {
  switch (row.kind) {
    case "label": {
      const label = document.createElement("span");
      label.textContent = row.caption;
      return label;
    }
    case "textBox": {
      const box = document.createElement("input");
      box.type = "text";
      box.value = row.caption;
      box.autocomplete = "off";
      box.spellcheck = false;
      box.readOnly = row.readOnly;
      return box;
    }
    case "comboBox": {
      // The caption heads the list and is no pick.
      const list = document.createElement("select");
      const caption = new Option(row.caption, "", true, true);
      caption.disabled = true;
      list.add(caption);
      for (const text of ListOf(row.rows))
        list.add(new Option(text, text));
      return list;
    }
    case "frame": {
      const frame = document.createElement("fieldset");
      if (row.caption) {
        const legend = document.createElement("legend");
        legend.textContent = row.caption;
        frame.append(legend);
      }
      frame.classList.toggle("borderless", row.borderless);
      return frame;
    }
    case "option": {
      const option = document.createElement("label");
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = row.optionGroup;
      radio.value = String(row.optionIndex);
      option.append(radio, row.caption);
      return option;
    }
    case "button": {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = row.caption;
      return button;
    }
    case "scrollBar": {
      const slider = document.createElement("input");
      slider.type = "range";
      slider.min = "1";
      slider.max = "100";
      slider.step = "1";
      slider.value = "1";
      return slider;
    }
  }
  throw new Error(`no page control for ${row.kind}`);
}

// The element that takes the focus and carries the name: an option's radio input, else the
// control itself.
function FocusPart(element) {
  return element.dataset.kind === "option" ? element.querySelector("input") : element;
}

// Names, descriptions and captions refer to the controls by their ids, so every control is in
// the page before the references are set.
function ConnectNames(row, controls) {
  const part = FocusPart(controls[row.name]);
  if (row.accessibleName)
    part.setAttribute("aria-label", row.accessibleName);
  else if (row.accessibleNameFrom)
    part.setAttribute("aria-labelledby", row.accessibleNameFrom);
  if (row.describedBy)
    part.setAttribute("aria-describedby", row.describedBy);
  // A caption's click goes to its control, where the control can take one.
  if (row.buddy && FocusPart(controls[row.buddy]).labels) {
    const caption = controls[row.name];
    const label = document.createElement("label");
    label.htmlFor = row.buddy;
    label.append(...caption.childNodes);
    caption.append(label);
  }
}

// Makes every control into the window's client element and answers them by name.
function PlaceControls(rows, client) {
  const list = ListOf(rows);
  const controls = {};
  for (const row of list) {
    const element = MakeControl(row);
    element.dataset.kind = row.kind;
    element.classList.add("control", `font-${row.font}`);
    PlaceInTwips(element, row);
    const part = FocusPart(element);
    part.id = row.name;
    if (row.hidden) {
      // Unseen: a click on its spot reaches it, Tab passes over it.
      element.classList.add("hidden-box");
      part.tabIndex = -1;
    } else if (row.tabPosition > 0) {
      part.tabIndex = row.tabPosition;
    }
    if (!row.enabledAtStart)
      element.disabled = true;
    controls[row.name] = element;
    (row.container ? controls[row.container] : client).append(element);
  }
  for (const row of list)
    ConnectNames(row, controls);
  return { controls, rows: list };
}
