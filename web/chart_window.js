"use strict";
// The chart of the flip chance by turn, chartForm: where its figures come from, lines for the
// calculated garrison and each added unit, and the same figures in a grid with the turns as row
// headers and the garrisons as column headers, walked and selected with the keys and the mouse,
// and copied. The figures and sentences come from the core; this only draws them.

const kSvg = "http://www.w3.org/2000/svg";
// The axis widens to take in figures this far outside 0 to 100 %, and no further.
const kLowestShown = -100;
const kHighestShown = 200;
const kTurnTicks = [1, 20, 40, 60, 80, 100];
// Hues far apart, each line with a dash pattern of its own for a reader who cannot tell hues.
const kHues = [215, 25, 130, 0, 285, 175];
const kDashes = ["", "6 3", "1.5 2.5", "6 2 1.5 2", "6 2 1.5 2 1.5 2", ""];
const kPlot = { left: 34, top: 8, width: 300, height: 150 };
// The rows that Page Up and Page Down move by.
const kPageRows = 10;

function SvgElement(kind, attributes) {
  const element = document.createElementNS(kSvg, kind);
  for (const [name, value] of Object.entries(attributes))
    element.setAttribute(name, value);
  return element;
}

// Ticks every 25 % on the usual axis, every 50 % on a widened one.
function TickStep(lowest, highest) {
  return highest - lowest > 150 ? 50 : 25;
}

function PercentSpan(lines) {
  let lowest = 0;
  let highest = 100;
  for (const line of lines) {
    for (const chance of line.chances) {
      if (Number.isNaN(chance))
        continue;
      lowest = Math.max(kLowestShown, Math.min(lowest, chance));
      highest = Math.min(kHighestShown, Math.max(highest, chance));
    }
  }
  const step = TickStep(Math.floor(lowest / 25) * 25, Math.ceil(highest / 25) * 25);
  return [Math.floor(lowest / step) * step, Math.ceil(highest / step) * step];
}

// Puts the text on the clipboard from a button's click, which the browser allows as a copy.
function WriteToClipboard(text) {
  const put = (event) => {
    event.preventDefault();
    event.clipboardData.setData("text/plain", text);
  };
  document.addEventListener("copy", put, { capture: true, once: true });
  const copied = document.execCommand("copy");
  document.removeEventListener("copy", put, { capture: true });
  if (!copied && navigator.clipboard)
    navigator.clipboard.writeText(text);
}

class ChartWindow {
  constructor(dialog, text, core, calculator) {
    this.core = core;
    this.calculator = calculator;
    this.dialog = dialog;
    this.picture = dialog.querySelector("#picChart");
    this.table = dialog.querySelector("#grdChance");
    this.scroller = dialog.querySelector(".table-scroll");
    this.source = dialog.querySelector("#lblCalculation");
    this.summary = dialog.querySelector("#chartSummary");
    this.turnHeader = text("chartForm.turn");
    this.chart = { source: "", turns: [], lines: [], zeroRisk: "" };
    // The slider's turn, marked in the chart and current in the grid.
    this.turn = 1;
    // The grid's current cell, where a move starts from and a selection is extended from, and
    // the selected cells; rows count from 0, columns from the first garrison's.
    this.current = { row: 0, column: 0 };
    this.anchor = { row: 0, column: 0 };
    this.selected = new Set();
    dialog.querySelector(".close").addEventListener("click", () => this.CloseClick());
    dialog.addEventListener("keydown", (event) => this.KeyDown(event));
    this.table.addEventListener("keydown", (event) => this.grdChanceKeyDown(event));
    this.table.addEventListener("mousedown", (event) => this.grdChanceMouseDown(event));
    this.table.addEventListener("copy", (event) => this.grdChanceCopy(event));
    dialog.querySelector("#actCopy").addEventListener("click", () => this.actCopyClick());
    dialog.querySelector("#actCopyAll").addEventListener("click", () => this.actCopyAllClick());
  }

  ShowBeside(owner) {
    ShowModeless(this.dialog, owner);
    this.dialog.querySelector(".close").focus();
  }

  CloseClick() {
    this.dialog.close();
  }

  KeyDown(event) {
    if (event.key === "Escape")
      this.CloseClick();
  }

  ShowChances(chart) {
    this.chart = { source: chart.source, turns: ListOf(chart.turns), lines: ListOf(chart.lines),
                   zeroRisk: chart.zeroRisk };
    this.chart.lines = this.chart.lines.map((line) => ({
      name: line.name, summary: line.summary, chances: ListOf(line.chances),
      texts: ListOf(line.texts) }));
    this.summary.textContent = [...this.chart.lines.map((line) => line.summary),
                                this.chart.zeroRisk].join(" ");
    this.ShowSource(this.chart.source);
    // New figures: the slider's turn is the current row, its cell selected alone.
    this.current = { row: this.turn - 1, column: this.ColumnInRange(this.current.column) };
    this.anchor = this.current;
    this.selected = new Set([`${this.current.row},${this.current.column}`]);
    this.DrawChart();
    this.FillTable();
  }

  // Where the figures come from; after a failed calculation, that they are older than it.
  ShowSource(source) {
    this.source.textContent = source;
  }

  // The slider's turn: the grid's row of that turn becomes the current one, in the column the
  // player last stood in, and the selected cells stay selected.
  MarkTurn(turn) {
    this.turn = turn;
    if (this.chart.turns.length === 0) {
      this.DrawChart();
      return;
    }
    this.MoveCurrent({ row: turn - 1, column: this.current.column }, "keep", false);
  }

  ColumnInRange(column) {
    return Math.max(0, Math.min(column, this.chart.lines.length - 1));
  }

  Cell(place) {
    const row = this.table.tBodies[0].rows[place.row];
    return row ? row.cells[place.column + 1] : null;
  }

  // Makes a cell the current one. "select" selects it alone, "extend" selects the rectangle from
  // the anchor to it, "toggle" adds or takes it from the selection, "keep" leaves the selection.
  // The chart's mark follows the current row.
  MoveCurrent(place, selection, focus) {
    const lastRow = this.chart.turns.length - 1;
    const to = { row: Math.max(0, Math.min(place.row, lastRow)),
                 column: this.ColumnInRange(place.column) };
    const key = `${to.row},${to.column}`;
    if (selection === "select") {
      this.selected = new Set([key]);
      this.anchor = to;
    } else if (selection === "extend") {
      this.selected = new Set();
      for (let row = Math.min(this.anchor.row, to.row); row <= Math.max(this.anchor.row, to.row);
           ++row) {
        for (let column = Math.min(this.anchor.column, to.column);
             column <= Math.max(this.anchor.column, to.column); ++column)
          this.selected.add(`${row},${column}`);
      }
    } else if (selection === "toggle") {
      if (!this.selected.delete(key))
        this.selected.add(key);
      this.anchor = to;
    }
    this.current = to;
    this.turn = to.row + 1;
    this.DrawChart();
    this.ShowCurrent(focus);
  }

  // The grid's one Tab stop is its current cell; the current row is marked as the chart is.
  ShowCurrent(focus) {
    const rows = this.table.tBodies[0].rows;
    for (const row of rows) {
      row.classList.toggle("marked", row.sectionRowIndex === this.current.row);
      for (let column = 1; column < row.cells.length; ++column) {
        const cell = row.cells[column];
        const here = row.sectionRowIndex === this.current.row && column - 1 === this.current.column;
        cell.tabIndex = here ? 0 : -1;
        cell.setAttribute("aria-selected",
                          String(this.selected.has(`${row.sectionRowIndex},${column - 1}`)));
      }
    }
    const cell = this.Cell(this.current);
    if (!cell)
      return;
    this.ScrollIntoView(cell);
    if (focus)
      cell.focus({ preventScroll: true });
  }

  // Within the grid's own scrolling, below its sticky header, so that the page does not move.
  ScrollIntoView(cell) {
    const top = this.scroller.getBoundingClientRect().top + this.scroller.clientTop +
                this.table.tHead.getBoundingClientRect().height;
    const bottom = top - this.table.tHead.getBoundingClientRect().height +
                   this.scroller.clientHeight;
    const box = cell.getBoundingClientRect();
    if (box.top < top)
      this.scroller.scrollTop -= top - box.top;
    else if (box.bottom > bottom)
      this.scroller.scrollTop += Math.ceil(box.bottom - bottom);
  }

  grdChanceKeyDown(event) {
    const moves = {
      ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
      PageUp: [-kPageRows, 0], PageDown: [kPageRows, 0] };
    const control = event.ctrlKey || event.metaKey;
    const { row, column } = this.current;
    let to = null;
    if (event.key in moves)
      to = { row: row + moves[event.key][0], column: column + moves[event.key][1] };
    else if (event.key === "Home")
      to = control ? { row: 0, column: 0 } : { row, column: 0 };
    else if (event.key === "End")
      to = control ? { row: Infinity, column: Infinity } : { row, column: Infinity };
    else if (control && event.key.toLowerCase() === "a")
      this.SelectAll();
    else
      return;
    event.preventDefault();
    if (to)
      this.MoveCurrent(to, event.shiftKey ? "extend" : "select", true);
  }

  SelectAll() {
    this.anchor = { row: 0, column: 0 };
    this.MoveCurrent({ row: Infinity, column: Infinity }, "extend", true);
  }

  grdChanceMouseDown(event) {
    const cell = event.target.closest("td");
    if (!cell || event.button !== 0)
      return;
    event.preventDefault();
    const place = { row: cell.parentElement.sectionRowIndex, column: cell.cellIndex - 1 };
    const selection = event.shiftKey ? "extend" : event.ctrlKey || event.metaKey ? "toggle"
                                                                                 : "select";
    this.MoveCurrent(place, selection, true);
  }

  // Ctrl+C in the grid, or the browser's own Copy.
  grdChanceCopy(event) {
    event.preventDefault();
    event.clipboardData.setData("text/plain", this.CopyText(this.SelectedCells()));
  }

  actCopyClick() {
    WriteToClipboard(this.CopyText(this.SelectedCells()));
  }

  actCopyAllClick() {
    const cells = [];
    for (let row = 0; row < this.chart.turns.length; ++row) {
      for (let column = 0; column < this.chart.lines.length; ++column)
        cells.push({ row, column });
    }
    WriteToClipboard(this.CopyText(cells));
  }

  SelectedCells() {
    return [...this.selected].map((key) => {
      const [row, column] = key.split(",").map(Number);
      return { row, column };
    });
  }

  // The cells as the core lays them out for a spreadsheet, as on the desktop.
  CopyText(cells) {
    const rows = new this.core.IntList();
    const lines = new this.core.IntList();
    for (const cell of cells) {
      rows.push_back(cell.row);
      lines.push_back(cell.column);
    }
    const text = this.calculator.ChartCopy(rows, lines);
    rows.delete();
    lines.delete();
    return text;
  }

  DrawChart() {
    const svg = this.picture;
    svg.replaceChildren();
    const lines = this.chart.lines;
    if (lines.length === 0) {
      const text = SvgElement("text", { x: 10, y: 40, class: "no-risk" });
      text.textContent = this.chart.zeroRisk;
      svg.append(text);
      return;
    }
    const [lowest, highest] = PercentSpan(lines);
    const x = (turn) => kPlot.left + (kPlot.width * (turn - 1)) / 99;
    const y = (percent) => {
      const held = Math.min(Math.max(percent, lowest), highest);
      return kPlot.top + kPlot.height * (highest - held) / (highest - lowest);
    };
    for (let tick = lowest; tick <= highest; tick += TickStep(lowest, highest)) {
      svg.append(SvgElement("line", { x1: kPlot.left, x2: kPlot.left + kPlot.width, y1: y(tick),
                                      y2: y(tick), class: "grid" }));
      const label = SvgElement("text", { x: kPlot.left - 3, y: y(tick) + 3, class: "tick",
                                         "text-anchor": "end" });
      label.textContent = `${tick}%`;
      svg.append(label);
    }
    for (const turn of kTurnTicks) {
      const label = SvgElement("text", { x: x(turn), y: kPlot.top + kPlot.height + 12,
                                         class: "tick", "text-anchor": "middle" });
      label.textContent = String(turn);
      svg.append(label);
    }
    lines.forEach((line, index) => {
      const points = line.chances.map((chance, turn) =>
        `${x(turn + 1).toFixed(1)},${y(Number.isNaN(chance) ? lowest : chance).toFixed(1)}`);
      svg.append(SvgElement("polyline", {
        points: points.join(" "), fill: "none", "stroke-width": 1.5,
        stroke: `hsl(${kHues[index % kHues.length]} 70% 40%)`,
        "stroke-dasharray": kDashes[index % kDashes.length] }));
      const legend = SvgElement("text", { x: kPlot.left + kPlot.width + 8, y: kPlot.top + 10 +
                                          index * 13, class: "legend",
                                          fill: `hsl(${kHues[index % kHues.length]} 70% 35%)` });
      legend.textContent = line.name;
      svg.append(legend);
    });
    svg.append(SvgElement("line", { x1: x(this.turn), x2: x(this.turn), y1: kPlot.top,
                                    y2: kPlot.top + kPlot.height, class: "turn-mark" }));
  }

  FillTable() {
    const lines = this.chart.lines;
    this.table.hidden = lines.length === 0;
    this.dialog.querySelector(".chart-buttons").hidden = lines.length === 0;
    const head = document.createElement("tr");
    const corner = document.createElement("th");
    corner.scope = "col";
    corner.textContent = this.turnHeader;
    head.append(corner);
    for (const line of lines) {
      const header = document.createElement("th");
      header.scope = "col";
      header.textContent = line.name;
      head.append(header);
    }
    this.table.tHead.replaceChildren(head);
    const rows = this.chart.turns.map((turn, index) => {
      const row = document.createElement("tr");
      const header = document.createElement("th");
      header.scope = "row";
      header.textContent = turn;
      row.append(header);
      for (const line of lines) {
        const cell = document.createElement("td");
        cell.textContent = line.texts[index];
        row.append(cell);
      }
      return row;
    });
    this.table.tBodies[0].replaceChildren(...rows);
    this.ShowCurrent(false);
  }
}
