/*
 * Shows the state of a simulator as rows of labels in a scroll area. The constructor builds the
 * rows once and keeps pointers to the value labels; Show then reads the simulator and rewrites the
 * labels whose content differs. The panel gets no notice of changes: it compares what it reads
 * with what it last showed, so the highlight on changed variables depends on Show being called
 * again and again as the ticks go on.
 */
#include "windows/run/inspector_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "interpreter/program_table.h"
#include "simulation/simulator.h"
#include "sound/speech/phrase_list.h"
#include "windows/common/color_swatch.h"
#include "windows/access/theme_colors.h"
#include "windows/run/run_control.h"

namespace varnock {
namespace {

const QColor kChangedBackground(0xFF, 0xE8, 0x80);

// An unchanged row costs a comparison and no new layout, which lets Show run often.
void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// Red is in the lowest byte, the reverse of the usual 0xRRGGBB: 0xFF8040 gives red 0x40, green
// 0x80 and blue 0xFF. The top byte is ignored.
QColor FromColorRef(uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Returns an empty grid for the caller to fill. The column takes both heading and grid, and so the
// widget it lays out becomes their owner.
QGridLayout* Section(QVBoxLayout* column, const QString& title) {
  // A bold title rather than a group box: the panel is short of height.
  auto* heading = new QLabel(title);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  column->addWidget(heading);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(6, 0, 0, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(1);
  column->addLayout(grid);
  return grid;
}

QString WaitText(const RunState& state) {
  if (!state.Waiting) return InspectorPanel::tr("no");
  // The statement's name is put in after translation, so it stays as the program spells it in any
  // language: "FD, 40 ticks to go". The melody and the clock below have no count to show.
  const auto counted = [&](const char* statement) {
    return InspectorPanel::tr("%1, %2 ticks to go")
        .arg(statement)
        .arg(state.WaitCounter);
  };
  switch (state.Kind) {
    case WaitKind::WaitTicks:
      return counted("WAIT");
    case WaitKind::WaitForward:
      return counted("FD");
    case WaitKind::WaitBack:
      return counted("BK");
    case WaitKind::WaitLeft:
      return counted("LT");
    case WaitKind::WaitRight:
      return counted("RT");
    case WaitKind::WaitMelody:
      return InspectorPanel::tr("for the melody to end");
    case WaitKind::WaitClock:
      return InspectorPanel::tr("for the clock to finish");
  }
  return InspectorPanel::tr("no");
}

QString StateText(const Interpreter& interpreter) {
  switch (interpreter.phase()) {
    case RunPhase::kIdle:
      return InspectorPanel::tr("not running");
    case RunPhase::kStopping:
      return InspectorPanel::tr("stopping");
    case RunPhase::kPaused:
      // A pause can come with no statement to run next; the words about the line are used only
      // when there is one, with row 0 counting as a row.
      return interpreter.NextStatementRow() >= 0
                 ? InspectorPanel::tr("paused before the line")
                 : InspectorPanel::tr("paused");
    case RunPhase::kRunning:
      return InspectorPanel::tr("running");
  }
  return InspectorPanel::tr("running");
}

QString LineText(const Interpreter& interpreter) {
  const int row = ShownRow(interpreter);
  // A negative row means that there is no line to show, and it must not reach the table as an
  // index. The number printed is the row's own line number, not its place in the table.
  if (row < 0) return "-";
  const ProgramRow& r =
      interpreter.program_table()[static_cast<std::size_t>(row)];
  return QString("%1  %2")
      .arg(r.LineNumber)
      .arg(QString::fromStdString(UnquoteStatement(r.SourceText)));
}

QString LoopsText(const Interpreter& interpreter) {
  QStringList loops;
  for (int v = 0; v < 26; ++v) {
    // Bit v of the mask stands for the loop whose variable is the letter 'A' + v, and the table is
    // indexed the same way. A mask of 5 has bits 0 and 2 set and lists the loops of A and C.
    // Entries whose bit is clear are skipped unread.
    if ((interpreter.open_loops() & (1u << v)) == 0) continue;
    const LoopEntry& loop =
        interpreter.loop_table()[static_cast<std::size_t>(v)];
    loops << InspectorPanel::tr("%1 up to %2 (FOR in line %3)")
                 .arg(QChar('A' + v))
                 .arg(loop.limit)
                 .arg(loop.line);
  }
  return loops.isEmpty() ? InspectorPanel::tr("none") : loops.join("\n");
}

QString RecoText(int16_t code) {
  const std::vector<std::string>& phrases = DefaultPhraseList();
  // Codes count from 1, so code 1 names phrases[0]. The lower test is needed as well as the size:
  // code 0 would pass the size test and then index before the first phrase. Codes outside the list
  // show as nothing heard.
  if (code >= 1 && static_cast<std::size_t>(code) <= phrases.size()) {
    return QString("%1 (\"%2\")")
        .arg(code)
        .arg(QString::fromStdString(
            phrases[static_cast<std::size_t>(code - 1)]));
  }
  return InspectorPanel::tr("%1 (nothing heard)").arg(code);
}

}  // namespace

InspectorPanel::InspectorPanel(QWidget* parent) : QScrollArea(parent) {
  setObjectName("Inspector");
  setWidgetResizable(true);
  // Its rows are read, not used: Tab passes it by.
  setFocusPolicy(Qt::NoFocus);
  // The content is kept to the panel's width; long values wrap in their labels instead of being
  // scrolled to.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(1);
  BuildProgramSection(Section(column, tr("Program")));
  BuildVariablesSection(Section(column, tr("Variables")));
  QGridLayout* car = Section(column, tr("Car"));
  BuildSensorRows(car);
  BuildDriveRows(car);
  // The stretch takes the spare height, so the rows stay together at the top of a tall panel.
  column->addStretch(1);
  // Set last, because QScrollArea needs the widget's layout to be in place when it takes it.
  setWidget(content);
}

void InspectorPanel::BuildProgramSection(QGridLayout* program) {
  state_ = AddRow(program, tr("Run"), "InspectState",
                  tr("Whether a program runs; while paused, the marked line "
                     "runs next"));
  line_ = AddRow(program, tr("Line"), "InspectLine",
                 tr("The program line running, or running next while paused"));
  wait_ = AddRow(program, tr("Waits"), "InspectWait",
                 tr("What the statement of that line still waits for"));
  gosub_ = AddRow(program, "GOSUB", "InspectGosub",
                  tr("How many GOSUBs wait for their RETURN"));
  loops_ = AddRow(program, "FOR", "InspectLoops",
                  tr("The FOR loops whose NEXT has not yet gone on past them"));
  sound_ = AddRow(program, tr("Sound"), "InspectSound",
                  tr("A melody (PLAY) or the talking clock (CLOCK) sounding"));
  reco_ = AddRow(program, "RECO", "InspectReco",
                 tr("The spoken command heard in the last second"));
}

void InspectorPanel::BuildVariablesSection(QGridLayout* vars) {
  for (int v = 0; v < 26; ++v) {
    auto* label = new QLabel;
    label->setObjectName(QString("InspectVar%1").arg(QChar('A' + v)));
    // A label does not fill its background by default, and the mark that ShowVariables sets in the
    // palette would not show.
    label->setAutoFillBackground(true);
    label->setToolTip(tr("Yellow: changed just now"));
    // Three letters a row, read across: H is number 7 and lands in row 2, column 1. The ninth row
    // holds only Y and Z.
    vars->addWidget(label, v / 3, v % 3);
    variables_[static_cast<std::size_t>(v)] = label;
    // ShowVariables writes a label only when its value changes, so each needs a first text here.
    // The width of 6 must match the one used there, or the number would jump at its first change.
    label->setText(QString("%1 %2").arg(QChar('A' + v)).arg(0, 6));
  }
}

void InspectorPanel::BuildSensorRows(QGridLayout* car) {
  const QString bumper_names[] = {tr("Bumper L"), tr("Bumper F"),
                                  tr("Bumper R")};
  const char* bumper_objects[] = {"InspectBumperLeft", "InspectBumperFront",
                                  "InspectBumperRight"};
  // The order left, front, right is also that of the walls array in ShowCar, which fills these
  // labels by index; a change to one needs the same change to the other.
  for (std::size_t i = 0; i < 3; ++i) {
    bumpers_[i] =
        AddRow(car, bumper_names[i], bumper_objects[i],
               tr("The left, front or right bumper: touching a wall or "
                  "free"));
  }
  const QString ground_names[] = {tr("Ground L"), tr("Ground M"),
                                  tr("Ground R")};
  const char* ground_objects[] = {"InspectGroundLeft", "InspectGroundMiddle",
                                  "InspectGroundRight"};
  for (std::size_t i = 0; i < 3; ++i) {
    ground_texts_[i] =
        AddRow(car, ground_names[i], ground_objects[i],
               tr("The floor colour this ground sensor sees, its code "
                  "(COLOR3, COLOR4, COLOR5) and whether it is dark or bright"));
    // This has to follow its AddRow directly, before another row is added, because PutSwatchBefore
    // works on the last row of the grid.
    grounds_[i] = PutSwatchBefore(car, ground_texts_[i]);
  }
  jkx_ =
      AddRow(car, "JKX", "InspectJkx",
             tr("The sensor port: a bit is 1 while its bumper touches nothing "
                "or its ground sensor sees a dark floor"));
  // The six bits get a grid of their own, names above values, because the section's grid has only
  // two columns. It is added below as one row across both.
  auto* bits = new QGridLayout;
  bits->setSpacing(0);
  const QString bit_tips[] = {
      tr("JK0: 1 while the left bumper touches nothing"),
      tr("JK1: 2 while the front bumper touches nothing"),
      tr("JK2: 4 while the right bumper touches nothing"),
      tr("JK3: 8 while the left ground sensor sees a dark floor"),
      tr("JK4: 16 while the middle ground sensor sees a dark floor"),
      tr("JK5: 32 while the right ground sensor sees a dark floor")};
  for (int bit = 0; bit < 6; ++bit) {
    auto* name = new QLabel(QString("JK%1").arg(bit));
    auto* value = new QLabel("0");
    value->setObjectName(QString("InspectJk%1").arg(bit));
    name->setAlignment(Qt::AlignCenter);
    value->setAlignment(Qt::AlignCenter);
    name->setToolTip(bit_tips[bit]);
    value->setToolTip(bit_tips[bit]);
    bits->addWidget(name, 0, bit);
    bits->addWidget(value, 1, bit);
    jk_bits_[static_cast<std::size_t>(bit)] = value;
  }
  car->addLayout(bits, car->rowCount(), 0, 1, 2);
}

void InspectorPanel::BuildDriveRows(QGridLayout* car) {
  compass_ = AddRow(car, "COMPASS", "InspectCompass",
                    tr("The car's heading: 0 up the screen, clockwise"));
  leds_ = AddRow(car, tr("LEDs"), "InspectLeds",
                 tr("The car's LED0, LED1 and LED2, lit by a 0 bit of LED n"));
  motors_ = AddRow(car, tr("Motors"), "InspectMotors",
                   tr("Wheel speeds as MOTOR sets them, -255 to 255; FD is 255 "
                      "on both"));
  pen_ =
      AddRow(car, tr("Pen"), "InspectPen",
             tr("PD puts the pen down, PU lifts it; SETPC colour, SETW width"));
  pen_swatch_ = PutSwatchBefore(car, pen_);
}

// Puts a colour swatch in front of a value that AddRow has just placed. It finds the cell as the
// last row of the grid, so value must be in that row, and it reads the tooltip, which must already
// be set.
ColorSwatch* InspectorPanel::PutSwatchBefore(QGridLayout* grid, QLabel* value) {
  auto* swatch = new ColorSwatch;
  swatch->setAccessibleDescription(value->toolTip());
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  // The label leaves the grid before it joins the inner row, so that two layouts do not both place
  // it. The row then takes the cell left free, and the label keeps the width beside the swatch.
  grid->removeWidget(value);
  row->addWidget(swatch);
  row->addWidget(value, 1);
  grid->addLayout(row, grid->rowCount() - 1, 1);
  return swatch;
}

QLabel* InspectorPanel::AddRow(QGridLayout* grid, const QString& name,
                               const char* object_name, const QString& tip) {
  const int row = grid->rowCount();
  auto* name_label = new QLabel(name);
  name_label->setToolTip(tip);
  // At the top, because a value may run over several lines, such as one for each open loop, and
  // the name should stand beside the first.
  name_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* value = new QLabel;
  value->setObjectName(object_name);
  value->setToolTip(tip);
  value->setWordWrap(true);
  grid->addWidget(name_label, row, 0);
  grid->addWidget(value, row, 1);
  grid->setColumnStretch(1, 1);
  return value;
}

void InspectorPanel::Show(const Simulator& simulator) {
  ShowProgram(simulator);
  ShowVariables(simulator);
  ShowCar(simulator);
}

void InspectorPanel::ShowProgram(const Simulator& simulator) {
  const Interpreter& interpreter = simulator.interpreter();
  const RunState& state = interpreter.run_state();
  SetText(state_, StateText(interpreter));
  SetText(line_, LineText(interpreter));
  // The waiting fields and the open loops are read only during a run, so whatever they hold after
  // its end is not shown.
  SetText(wait_, state.Running ? WaitText(state) : tr("no"));
  SetText(gosub_, QString::number(interpreter.gosub_stack().depth));
  SetText(loops_, state.Running ? LoopsText(interpreter) : tr("none"));
  // Sound is judged by what the program waits for, not by asking the sound port. Kind holds one
  // value, so melody and clock cannot both be true.
  const bool melody =
      state.Running && state.Waiting && state.Kind == WaitKind::WaitMelody;
  const bool clock =
      state.Running && state.Waiting && state.Kind == WaitKind::WaitClock;
  SetText(sound_,
          melody  ? tr("melody playing (KEY %1)").arg(interpreter.melody_key())
          : clock ? tr("the clock speaking")
                  : tr("none"));
  SetText(reco_, RecoText(interpreter.reco_code()));
}

void InspectorPanel::ShowVariables(const Simulator& simulator) {
  const Interpreter& interpreter = simulator.interpreter();
  const int64_t now = simulator.ticks();
  // Works only with ticks: a pause at the same tick as the last one is not a new one, so showing
  // the panel repeatedly during a pause leaves step_start_ alone.
  if (interpreter.paused() && now != paused_at_) {
    // A new pause: what changed since the last one ran in this step.
    step_start_ = paused_at_;
    paused_at_ = now;
  }
  // While running, a mark fades kChangedTicks after the change. In a pause it also has to be newer
  // than the previous pause: stopped at tick 480 and then at 500, with a kChangedTicks above 20,
  // since is 480, so a change seen at 500 is marked and one seen at 480 is not. As ticks stand
  // still in a pause, the marks stay for as long as it lasts.
  const int64_t since = interpreter.paused()
                            ? std::max(now - kChangedTicks, step_start_)
                            : now - kChangedTicks;
  const Variables& values = interpreter.variables();
  for (std::size_t v = 0; v < 26; ++v) {
    if (values[v] != shown_values_[v]) {
      shown_values_[v] = values[v];
      // This is the tick at which Show saw the new value, not the one that set it. A variable that
      // changes and returns to its old value between two calls counts as unchanged.
      changed_at_[v] = now;
      variables_[v]->setText(QString("%1 %2")
                                 .arg(QChar('A' + static_cast<int>(v)))
                                 .arg(values[v], 6));
    }
    // In the first ticks since can be negative, and a change tick of 0 would then pass the first
    // test; the second keeps such variables unmarked.
    const bool marked = changed_at_[v] > since && changed_at_[v] > 0;
    // Palette and font are set only when the mark comes or goes, not at each call. The text above
    // is already up to date by then.
    if (marked == marked_[v]) continue;
    marked_[v] = marked;
    QPalette colors = variables_[v]->palette();
    colors.setColor(QPalette::Window,
                    marked ? MarkGround(kChangedBackground,
                                        palette().color(QPalette::Window))
                           : QColor(Qt::transparent));
    variables_[v]->setPalette(colors);
    // Bold as well as yellow: the change shows without its colour too.
    QFont font = variables_[v]->font();
    font.setBold(marked);
    variables_[v]->setFont(font);
  }
}

bool InspectorPanel::IsMarkedChanged(char letter) const {
  // The letter must be a capital from A to Z, as it is used as an index without a check.
  return marked_[static_cast<std::size_t>(letter - 'A')];
}

void InspectorPanel::ShowCar(const Simulator& simulator) {
  const SensorState& s = simulator.Sensors();
  const bool walls[] = {s.WallLeft, s.WallFront, s.WallRight};
  for (std::size_t i = 0; i < 3; ++i) {
    SetText(bumpers_[i], walls[i] ? tr("touching") : tr("free"));
    grounds_[i]->SetColor(FromColorRef(s.GroundColor[i]));
    SetText(ground_texts_[i],
            tr("colour %1, %2")
                .arg(s.ColorCode[i])
                .arg(s.GroundBright[i] ? tr("bright") : tr("dark")));
  }
  const int16_t jkx = JkPortValue(s);
  SetText(jkx_, QString::number(jkx));
  // Each label shows its bit as 0 or 1, not its weight. A port value of 37 is 32 + 4 + 1, so JK0,
  // JK2 and JK5 show 1 and the others 0.
  for (int bit = 0; bit < 6; ++bit) {
    SetText(jk_bits_[static_cast<std::size_t>(bit)],
            QString::number((jkx >> bit) & 1));
  }
  SetText(compass_, InspectorPanel::tr("%1 degrees").arg(s.Heading));
  const std::array<bool, 3>& leds = simulator.leds();
  SetText(
      leds_,
      QString("0 %1, 1 %2, 2 %3")
          .arg(leds[0] ? InspectorPanel::tr("on") : InspectorPanel::tr("off"),
               leds[1] ? InspectorPanel::tr("on") : InspectorPanel::tr("off"),
               leds[2] ? InspectorPanel::tr("on") : InspectorPanel::tr("off")));
  const std::array<int, 2> motors = simulator.MotorSpeeds();
  // The car counts as stopped only when both wheels are at 0. With speeds 0 and 120 it is turning,
  // and both numbers are shown.
  SetText(motors_, motors[0] == 0 && motors[1] == 0
                       ? InspectorPanel::tr("stopped")
                       : InspectorPanel::tr("left %1, right %2")
                             .arg(motors[0])
                             .arg(motors[1]));
  const FloorPen& pen = simulator.floor();
  const Rgb c = pen.pen_color();
  pen_swatch_->SetColor(QColor(c.r, c.g, c.b));
  SetText(pen_, InspectorPanel::tr("%1, colour %2, width %3")
                    .arg(pen.pen_is_down() ? InspectorPanel::tr("down")
                                           : InspectorPanel::tr("up"))
                    .arg(pen.pen_color_index())
                    .arg(pen.pen_width()));
}

}  // namespace varnock
