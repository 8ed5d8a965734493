"use strict";
// What the page's windows share: a window is a <dialog>, shown beside the main window where the
// page has room for both, else over it; its title bar's close button and Escape hide it.

// Between the main window and one beside it, in CSS pixels.
const kGap = 8;

// The windows beside the main one stack as on a desktop: the one last shown or used is in front.
let frontLayer = 1;

function BringToFront(dialog) {
  dialog.style.zIndex = String(++frontLayer);
}

// A click or a Tab into a window behind another brings it in front.
document.addEventListener("focusin", (event) => {
  const dialog = event.target.closest("dialog.window");
  if (dialog && dialog.open && !dialog.matches(":modal"))
    BringToFront(dialog);
});

// Beside the owner where the page has room, else over it; in view, level with the owner's top or
// the top of what the page shows, whichever is lower.
function PlaceBeside(dialog, owner) {
  const frame = owner.getBoundingClientRect();
  const width = dialog.offsetWidth;
  const right = frame.right + kGap;
  const top = Math.max(frame.top, kGap) + window.scrollY;
  if (right + width <= document.documentElement.clientWidth) {
    dialog.style.left = `${right + window.scrollX}px`;
    dialog.style.top = `${top}px`;
  } else {
    dialog.style.left = `${Math.max(0, (document.documentElement.clientWidth - width) / 2)}px`;
    dialog.style.top = `${top + kGap}px`;
  }
}

// Shows a modeless window beside the owner, in front; a window already on the page stays where
// it is.
function ShowModeless(dialog, owner) {
  if (!dialog.open) {
    dialog.show();
    PlaceBeside(dialog, owner);
  }
  BringToFront(dialog);
}

// Shows a window beside the owner without taking the focus from where the player types.
function ShowBesideWithoutFocus(dialog, owner) {
  const focused = document.activeElement;
  dialog.show();
  PlaceBeside(dialog, owner);
  BringToFront(dialog);
  if (focused)
    focused.focus();
}

// Shows a modal window with the focus on target; closed in any way, it gives the focus back to
// where it was.
function ShowModalReturningFocus(dialog, target) {
  const returnTo = document.activeElement;
  dialog.addEventListener("close", () => returnTo && returnTo.focus(), { once: true });
  dialog.showModal();
  target.focus();
}
