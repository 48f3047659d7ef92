/*
 * Checks the evaluator on expressions already in executable form, where operators are single marks
 * such as } and ~. A small harness owns the variables, sensors, clock and seed, and hands the
 * evaluator pointers to them, so a test changes a field and the next evaluation sees it. Tables of
 * cases pin down grouping, 16-bit wrap and unreadable operands, while other tests watch the
 * cursor, the inputs, the number parser and the random draws. Random text at the end checks that
 * reading stays within the buffer.
 */
#include "interpreter/evaluator.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace varnock {
namespace {

// Evaluates executable-form expressions with settable inputs.
class EvaluatorHarness {
 public:
  // Both lambdas hold this, so a copied harness would still read the clock and seed of the first
  // one. The seed goes up by one whenever it is asked for, which keeps draws different yet
  // repeatable.
  EvaluatorHarness() {
    environment.local_time = [this] { return time; };
    environment.random_seed = [this] { return seed++; };
  }

  // A new Evaluator is made per call, so the cursor starts afresh while variables and sensors
  // carry over. The cursor is read after Evaluate, when it shows how far reading got.
  int16_t Eval(std::string_view text, std::size_t* cursor_out = nullptr) {
    buffer.Assign(text);
    Evaluator evaluator(buffer, {&variables, &sensors, &reco, &environment});
    const int16_t value = evaluator.Evaluate();
    if (cursor_out) *cursor_out = evaluator.cursor();
    return value;
  }

  // The letter must be a capital, as 'A' is index 0 and nothing checks the range.
  void Set(char letter, int16_t value) { variables[letter - 'A'] = value; }

  StatementBuffer buffer;
  Variables variables{};
  SensorState sensors;
  int16_t reco = 0;
  std::tm time{};
  uint32_t seed = 12345;
  Environment environment;
};

struct ExprCase {
  const char* text;
  int16_t value;
};

// GoogleTest finds this by the argument's type and shows the expression in place of raw bytes.
void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.text; }

class EvaluateTest : public testing::TestWithParam<ExprCase> {};

TEST_P(EvaluateTest, Computes) {
  EvaluatorHarness h;
  h.Set('A', 1);
  h.Set('B', 2);
  h.Set('C', 3);
  EXPECT_EQ(h.Eval(GetParam().text), GetParam().value) << GetParam().text;
}

// Equal levels group from the right: 10-2-3 is 10-(2-3), so 11, and 1<2<3 is 1<(-1), so 0. Truth
// is -1, all bits set, which lets } work bit by bit on truth values as well as on numbers: 6}3 is
// 2. Results keep their low 16 bits: 300*300 is 90000, less 65536 gives 24464. A closing mark need
// not be a parenthesis: (1+1]*3 still gives 6.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluateTest,
    testing::Values(
        // Levels and right grouping.
        ExprCase{"2+3*4", 14}, ExprCase{"10-2-3", 11}, ExprCase{"100/10/5", 50},
        ExprCase{"-7/2", -3}, ExprCase{"2*3|4", 14}, ExprCase{"1+2=3", -1},
        ExprCase{"5#5", 0}, ExprCase{"3!3", -1}, ExprCase{"4$3", 0},
        ExprCase{"3<4", -1}, ExprCase{"3>4", 0}, ExprCase{"1<2<3", 0},
        ExprCase{"A=1}B=2", 0}, ExprCase{"(A=1)}(B=2)", -1}, ExprCase{"6}3", 2},
        ExprCase{"~0", -1}, ExprCase{"~8", -9}, ExprCase{"~-1", 0},
        ExprCase{"--5", 5}, ExprCase{"-~0", 1},
        // 16-bit wrap.
        ExprCase{"32767+1", -32768}, ExprCase{"300*300", 24464},
        ExprCase{"0x7FFF+1", -32768}, ExprCase{"-32768/-1", -32768},
        ExprCase{"-(-32768)", -32768}, ExprCase{"40000", -25536},
        ExprCase{"70000", 4464},
        // Division by zero gives 0.
        ExprCase{"5/0", 0}, ExprCase{"A/(B-2)", 0},
        // Numbers.
        ExprCase{"0x1F", 31}, ExprCase{"017", 15}, ExprCase{"08", 0},
        ExprCase{"0X1F", 0}, ExprCase{"0xg", 0}, ExprCase{"0xff", 255},
        // Operands that cannot be read.
        ExprCase{"a", 0}, ExprCase{"(", 0}, ExprCase{"5+", 5}, ExprCase{"", 0},
        ExprCase{"?+3", 3}, ExprCase{"(2+3", 5}, ExprCase{"(1+1]*3", 6},
        ExprCase{"A+B*C", 7},
        // Function names take precedence over variables.
        ExprCase{"SIN(0)", 128}, ExprCase{"SIN(90)", 255},
        ExprCase{"SIN(270)", 1}, ExprCase{"COS(0)", 255},
        ExprCase{"COS(180)", 1}, ExprCase{"SIN(-90)", 1},
        ExprCase{"SIN(450)", 255}, ExprCase{"SIN(30)", 192},
        ExprCase{"ADC3", 3}, ExprCase{"ADC", 208}, ExprCase{"PC5", 5},
        ExprCase{"PCX", 0}, ExprCase{"RA7", 7}, ExprCase{"RAX", 0},
        ExprCase{"MIC", 0}, ExprCase{"PI12", 0}, ExprCase{"PORT1+4", 4},
        ExprCase{"SE", 0}, ExprCase{"RANDOM(1)", 0}, ExprCase{"RANDOM(0)", 0},
        ExprCase{"RANDOM(-5)", 0}));

TEST(EvaluatorTest, CursorStopsAtTheFirstCharacterNotUsed) {
  EvaluatorHarness h;
  struct {
    const char* text;
    std::size_t cursor;
  } cases[] = {{"5+", 2},   {"(", 1},       {"12,5", 2}, {"08", 1},
               {"0xZ", 0},  {"COMPASS", 7}, {"COM", 3},  {"SIN(5)+1", 8},
               {"A=08", 3}, {"", 0}};
  for (const auto& c : cases) {
    // 99 is no expected position, so a cursor left unset would fail the comparison.
    std::size_t cursor = 99;
    h.Eval(c.text, &cursor);
    EXPECT_EQ(cursor, c.cursor) << c.text;
  }
}

TEST(EvaluatorTest, ReadsSensorsRecoAndTime) {
  EvaluatorHarness h;
  EXPECT_EQ(h.Eval("JKX"), 63);
  // JK sensors read as bits that are set while the flag is false: JK3 is 8, and all six together
  // are 63. Setting WallLeft takes away 1 and GroundBright[1] takes away 16.
  EXPECT_EQ(h.Eval("JK3"), 8);
  EXPECT_EQ(h.Eval("JK6"), 0);
  EXPECT_EQ(h.Eval("JK0+JK1+JK2"), 7);
  h.sensors.WallLeft = true;
  h.sensors.GroundBright[1] = true;
  EXPECT_EQ(h.Eval("JKX"), 63 - 1 - 16);
  EXPECT_EQ(h.Eval("JK0"), 0);
  h.sensors.Heading = 271;
  h.sensors.ColorCode[0] = 10;
  h.sensors.ColorCode[1] = 37;
  h.sensors.ColorCode[2] = 55;
  EXPECT_EQ(h.Eval("COMPASS"), 271);
  // COLOR3 reads ColorCode[0], so the numbering is shifted by three: 10*1000 + 37*100 + 55 is
  // 13755.
  EXPECT_EQ(h.Eval("COLOR3*1000+COLOR4*100+COLOR5"), 13755);
  EXPECT_EQ(h.Eval("COLOR6"), 0);
  h.reco = 7;
  EXPECT_EQ(h.Eval("RECO"), 7);
  h.time.tm_hour = 17;
  h.time.tm_min = 45;
  h.time.tm_sec = 9;
  EXPECT_EQ(h.Eval("HOUR*100+MINUTE"), 1745);
  EXPECT_EQ(h.Eval("SECOND"), 9);
}

// The samples fit 128 + 127 * sine of the index in degrees, rounded: 45 gives about 217.8, so 218.
TEST(EvaluatorTest, SinTableMatchesItsSamples) {
  const auto& t = SinTable();
  const std::pair<int, int> samples[] = {{0, 128},  {90, 255},  {180, 128},
                                         {270, 1},  {30, 192},  {45, 218},
                                         {60, 238}, {135, 218}, {225, 38}};
  for (const auto& [index, value] : samples) EXPECT_EQ(t[index], value);
}

TEST(EvaluatorTest, RandomDrawsFromAFreshSeedEachTime) {
  EvaluatorHarness h;
  std::set<int16_t> seen;
  for (int i = 0; i < 400; ++i) {
    const int16_t v = h.Eval("RANDOM(6)");
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  // The evaluator gets a pointer to this member, so the replacement takes effect at the next Eval.
  h.environment = SystemEnvironment();
  for (int i = 0; i < 100; ++i) {
    const int16_t v = h.Eval("RANDOM(32767)");
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 32767);
  }
}

TEST(EvaluatorTest, OneSeedGivesTheSameRandomNumbersEveryRun) {
  // Each call makes its own harness, so no state passes from one series to the next.
  const auto draws = [](uint32_t seed) {
    EvaluatorHarness h;
    h.environment = SeededEnvironment(seed);
    std::vector<int16_t> values;
    for (int i = 0; i < 20; ++i) values.push_back(h.Eval("RANDOM(1000)"));
    return values;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

// The end is the position after the last character used: "08" stops before the 8, which is no
// octal digit, and "0x" without digits uses nothing. Values wrap at 32 bits, so 4294967297, which
// is 2^32 + 1, gives 1 although all ten digits are read.
TEST(ParseNumberTest, ChoosesTheBaseFromTheFirstCharacters) {
  struct {
    const char* text;
    int32_t value;
    std::size_t end;
  } cases[] = {{"0x1F", 31, 4},       {"017", 15, 3},        {"08", 0, 1},
               {"123abc", 123, 3},    {"0x", 0, 0},          {"0", 0, 1},
               {"4294967297", 1, 10}, {"0xFFFFFFFF", -1, 10}};
  for (const auto& c : cases) {
    const ParsedNumber n = ParseNumber(c.text, 0);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.end, c.end) << c.text;
  }
}

TEST(EvaluatorTest, RandomBytesNeverCrashOrLeaveTheStatement) {
  EvaluatorHarness h;
  std::mt19937 rng(7);
  const std::string alphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()+-*/=#<>!$|}~x,;abc \"'";
  for (int i = 0; i < 5000; ++i) {
    std::string text(rng() % 140, ' ');
    for (char& c : text) {
      // Odd rounds use byte values 1 to 255, leaving out zero; even rounds use characters closer
      // to real expressions.
      c = (i % 2) ? static_cast<char>(rng() % 255 + 1)
                  : alphabet[rng() % alphabet.size()];
    }
    std::size_t cursor = 0;
    h.Eval(text, &cursor);
    // The bound is the text the buffer holds, and a cursor equal to its size means that all of it
    // was read.
    ASSERT_LE(cursor, h.buffer.Text().size()) << text;
  }
}

}  // namespace
}  // namespace varnock
