"use strict";
// The main window cFlip as a page: its controls come from the window's description, its
// figures from the core; this class only binds the two, as the desktop window does.

const kBannerWord = "Tarvosk";
// "Calculate" has no warning for a ratio it cannot use; a screen reader is told why nothing came.
const kUnusableRatio = "Distance Ratio is not a usable number";

// A figure that has not changed is left alone, so that a screen reader hears of no change.
function ShowFigure(box, text) {
  if (box.value === text)
    return;
  box.value = text;
  box.setSelectionRange(0, 0);
}

// Which turn the cumulative box's figure is for, told to screen readers alongside it.
function WithinTurns(turns) {
  return turns === 1 ? "within 1 turn" : `within ${turns} turns`;
}

class MainWindow {
  constructor(core, element, announcer) {
    this.core = core;
    this.element = element;
    this.announcer = announcer;
    this.calculator = new core.PageCalculator();
    const format = UserNumberFormat();
    this.calculator.SetNumberFormat(format.decimalSeparator, format.thousandsSeparator);

    const placed = PlaceControls(core.MainWindowRows(), element.querySelector(".client"));
    this.controls = placed.controls;
    // The client area's size in the description's twips, 15 to the desktop's pixel.
    this.shortHeight = core.kShortClientHeight / 15;
    this.tallHeight = core.kTallClientHeight / 15;
    document.documentElement.style.setProperty("--client-width", core.kClientWidth / 15);
    document.documentElement.style.setProperty("--tall-height", this.tallHeight);
    element.style.setProperty("--client-height", this.shortHeight);
    document.title = core.WindowTitle();
    element.querySelector(".caption").textContent = core.WindowTitle();

    const text = FillWindowTexts(core);
    this.warningBox = new WarningBox(document.getElementById("WarningBox"));
    this.helpWindow = new HelpWindow(document.getElementById("Form2"));
    this.sampleWindow = new SampleWindow(document.getElementById("sampleForm"));
    this.bannerWindow = new BannerWindow(document.getElementById("Form3"), announcer);
    this.chartWindow = new ChartWindow(document.getElementById("chartForm"), text, core, this.calculator);

    this.SetResultsReadOnly();
    this.SetKeypadDecimalKeys(placed.rows, format.decimalSeparator);
    this.Connect();
    this.c("Normal").focus();
  }

  // A control by its design name: its focusable part, an option's radio input among them.
  c(name) {
    return FocusPart(this.controls[name]);
  }

  // The program writes the results; on the page they are read-only, so that a figure shown
  // is always the program's.
  SetResultsReadOnly() {
    for (const name of ["PercentBox", "TroopBox", "nFlip"])
      this.c(name).readOnly = true;
  }

  SetKeypadDecimalKeys(rows, separator) {
    for (const row of rows) {
      if (row.numberBox && !this.c(row.name).readOnly)
        TypeDecimalSeparatorFromKeypad(this.c(row.name), separator);
    }
  }

  Connect() {
    this.c("AItile").addEventListener("change", () => this.AItileClick());
    for (const index of [0, 1])
      this.c(`CityCulture_${index}`).addEventListener("change", () => this.CityCultureClick(index));
    for (const index of [0, 1, 2])
      this.c(`CityStatus_${index}`).addEventListener("change", () => this.CityStatusClick(index));
    this.c("CalcStat").addEventListener("click", () => this.CalcStatClick());
    this.c("ScrollValue").addEventListener("input", () => this.ScrollValueScroll());
    this.c("cmdChart").addEventListener("click", () => this.cmdChartClick());
    this.c("cmdDistance").addEventListener("click", () => this.cmdDistanceClick());
    this.c("CancelIt").addEventListener("click", () => this.CancelItClick());
    this.c("Command1").addEventListener("click", () => this.Command1Click());
    this.c("Command3").addEventListener("click", () => this.Command3Click());
    this.c("tbxneswAI").addEventListener("input", () => this.tbxneswAIChange());
    this.c("tbxnwseAI").addEventListener("input", () => this.tbxnwseAIChange());
    this.c("tbxnesw").addEventListener("input", () => this.tbxneswChange());
    this.c("tbxnwse").addEventListener("input", () => this.tbxnwseChange());
    this.c("Text8").addEventListener("input", () => this.Text8Change());
    this.element.addEventListener("keydown", (event) => this.KeyDown(event));
  }

  Entries() {
    const text = (name) => this.c(name).value;
    return { Normal: text("Normal"), Resister: text("Resister"), AICulture: text("AICulture"),
             YourCulture: text("YourCulture"), Garrisons: text("Garrisons"),
             dRatio: text("dRatio") };
  }

  AItileClick() {
    // The first row is the list's caption, not a pick.
    this.calculator.SetAiTiles(this.c("AItile").selectedIndex - 1);
  }

  CityCultureClick(index) {
    this.calculator.SetCultureFactor(index);
  }

  CityStatusClick(index) {
    this.calculator.SetStatusFactor(index);
  }

  CalcStatClick() {
    if (!this.ValidateInputs()) {
      this.calculator.RefuseEntries();
      this.ShowChartOutdated();
      return;
    }
    const entries = this.Entries();
    const turns = Number(this.c("ScrollValue").value);
    const shown = this.calculator.Calculate(entries, turns);
    if (!shown.calculated) {
      // No message exists for a ratio that cannot be used; show the player where it is.
      this.c("dRatio").focus();
      this.c("dRatio").select();
      this.announcer.Announce(kUnusableRatio);
      this.ShowChartOutdated();
      return;
    }
    ShowFigure(this.c("PercentBox"), shown.PercentBox);
    ShowFigure(this.c("TroopBox"), shown.TroopBox);
    ShowFigure(this.c("nFlip"), shown.nFlip);
    this.c("nFlip").setAttribute("aria-description", WithinTurns(turns));
    this.announcer.Announce(`${this.c("Label23").textContent} ${shown.PercentBox}, ` +
                            `${this.c("Garrisonlist").textContent} ${shown.TroopBox}`);
    this.c("cmdChart").disabled = false;
    this.chartWindow.ShowChances(this.calculator.Chart());
  }

  // The chart keeps the last successful calculation's figures and says that they are older.
  ShowChartOutdated() {
    this.chartWindow.ShowSource(this.calculator.ChartSource());
  }

  ValidateInputs() {
    const problem = this.calculator.EntryProblem(this.Entries());
    if (!problem)
      return true;
    this.ShowWarning(problem);
    return false;
  }

  ShowWarning(message) {
    this.warningBox.Warn(message);
  }

  ScrollValueScroll() {
    this.ShowCumulativeChance();
  }

  ShowCumulativeChance() {
    const turns = Number(this.c("ScrollValue").value);
    this.c("TurnNum").textContent = this.calculator.TurnText(turns);
    ShowFigure(this.c("nFlip"), this.calculator.CumulativeText(turns));
    this.c("nFlip").setAttribute("aria-description", WithinTurns(turns));
    this.announcer.Announce(`${this.c("Frame2").querySelector("legend").textContent} ` +
                            `${this.c("nFlip").value} ${WithinTurns(turns)}`);
    this.chartWindow.MarkTurn(turns);
  }

  cmdChartClick() {
    this.ShowChart();
  }

  ShowChart() {
    if (!this.calculator.HasChart())
      return;
    this.chartWindow.MarkTurn(Number(this.c("ScrollValue").value));
    this.chartWindow.ShowBeside(this.element);
  }

  cmdDistanceClick() {
    this.c("ratioForm").disabled = false;
    this.element.style.setProperty("--client-height", this.tallHeight);
    this.c("tbxnwseAI").focus();
  }

  CancelItClick() {
    this.element.style.setProperty("--client-height", this.shortHeight);
    // Before the panel is disabled, or the focus would fall out of the window.
    this.c("cmdDistance").focus();
    this.c("ratioForm").disabled = true;
  }

  // As in a dialog: Return presses the focused button, anywhere else it runs "Calculate".
  KeyDown(event) {
    if (event.key !== "Enter" || event.defaultPrevented)
      return;
    if (event.target.matches("button"))
      return;
    event.preventDefault();
    this.CalcStatClick();
  }

  tbxneswChange() {
    this.UpdatePlayerDistance();
  }

  tbxnwseChange() {
    this.UpdatePlayerDistance();
  }

  tbxneswAIChange() {
    this.UpdateAiDistance();
  }

  tbxnwseAIChange() {
    this.UpdateAiDistance();
  }

  UpdatePlayerDistance() {
    this.ShowPanelFigures(this.calculator.UpdatePlayerDistance(this.c("tbxnesw").value,
                                                               this.c("tbxnwse").value));
  }

  UpdateAiDistance() {
    this.ShowPanelFigures(this.calculator.UpdateAiDistance(this.c("tbxneswAI").value,
                                                           this.c("tbxnwseAI").value));
  }

  ShowPanelFigures(shown) {
    ShowFigure(this.c("tbxDistanceAI"), shown.tbxDistanceAI);
    ShowFigure(this.c("tbxdistance"), shown.tbxdistance);
    ShowFigure(this.c("tbxDistanceRatio"), shown.tbxDistanceRatio);
    this.c("cmdOK").disabled = !shown.cmdOKEnabled;
    if (shown.ratioPassed)
      ShowFigure(this.c("dRatio"), shown.passedRatio);
  }

  Command1Click() {
    this.helpWindow.ShowBeside(this.element);
  }

  Command3Click() {
    this.sampleWindow.Show();
  }

  Text8Change() {
    if (this.c("Text8").value !== kBannerWord)
      return;
    this.bannerWindow.ShowBeside(this.element);
  }
}
