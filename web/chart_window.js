"use strict";
// The chart of the flip chance by turn, chartForm: lines for the calculated garrison and each
// added unit, and the same figures in a table with the turns as row headers and the garrisons
// as column headers. The figures and sentences come from the core; this only draws them.

const kSvg = "http://www.w3.org/2000/svg";
// The axis widens to take in figures this far outside 0 to 100 %, and no further.
const kLowestShown = -100;
const kHighestShown = 200;
const kTurnTicks = [1, 20, 40, 60, 80, 100];
// Hues far apart, each line with a dash pattern of its own for a reader who cannot tell hues.
const kHues = [215, 25, 130, 0, 285, 175];
const kDashes = ["", "6 3", "1.5 2.5", "6 2 1.5 2", "6 2 1.5 2 1.5 2", ""];
const kPlot = { left: 34, top: 8, width: 300, height: 150 };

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

class ChartWindow {
  constructor(dialog) {
    this.dialog = dialog;
    this.picture = dialog.querySelector("#picChart");
    this.table = dialog.querySelector("#grdChance");
    this.summary = dialog.querySelector("#chartSummary");
    this.chart = { lines: [], zeroRisk: "" };
    this.turn = 1;
    dialog.querySelector(".close").addEventListener("click", () => this.CloseClick());
    dialog.addEventListener("keydown", (event) => this.KeyDown(event));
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
    this.chart = { lines: ListOf(chart.lines), zeroRisk: chart.zeroRisk };
    this.chart.lines = this.chart.lines.map((line) => ({
      name: line.name, summary: line.summary, chances: ListOf(line.chances),
      texts: ListOf(line.texts) }));
    this.summary.textContent = [...this.chart.lines.map((line) => line.summary),
                                this.chart.zeroRisk].join(" ");
    this.DrawChart();
    this.FillTable();
  }

  MarkTurn(turn) {
    this.turn = turn;
    this.DrawChart();
    for (const row of this.table.tBodies[0].rows)
      row.classList.toggle("marked", row.rowIndex === turn);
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
    const head = document.createElement("tr");
    const corner = document.createElement("th");
    corner.scope = "col";
    corner.textContent = "Turn";
    head.append(corner);
    for (const line of lines) {
      const header = document.createElement("th");
      header.scope = "col";
      header.textContent = line.name;
      head.append(header);
    }
    this.table.tHead.replaceChildren(head);
    const rows = [];
    for (let turn = 1; turn <= 100; ++turn) {
      const row = document.createElement("tr");
      const header = document.createElement("th");
      header.scope = "row";
      header.textContent = String(turn);
      row.append(header);
      for (const line of lines) {
        const cell = document.createElement("td");
        cell.textContent = line.texts[turn - 1];
        row.append(cell);
      }
      row.classList.toggle("marked", turn === this.turn);
      rows.push(row);
    }
    this.table.tBodies[0].replaceChildren(...rows);
  }
}
