// The generate command line's words, turned into a request or refused at once with the reason.
#include <gtest/gtest.h>

#include "tools/generate/GenerateRequestParse.h"

namespace ks {
namespace {

// The words of each row start from the defaults and change only what the row is about, so a
// refusal can be put down to that change.
struct Refusal {
  const char* name;
  GenerateWords words;
  const char* reason;  // a part of the one-line message
};

// Takes a plain function pointer, so the lambdas passed in must capture nothing; whatever they
// leave alone keeps its default.
GenerateWords with(void (*change)(GenerateWords&)) {
  GenerateWords words;
  change(words);
  return words;
}

TEST(GenerateRequest, ImpossibleRequestsAreRefusedWithTheReason) {
  // The limits follow from the 81 cells: cages of at most nine cells need 81 / 9 = 9 cages, so 2-3
  // cannot cover the grid. Rows that set two words are about the pair, not about either word
  // alone.
  const Refusal refusals[] = {
      {"two or three cages", with([](GenerateWords& w) { w.cages = "2-3"; }), "it takes at least 9"},
      {"cages of one cell", with([](GenerateWords& w) { w.maxCage = 1; }), "a cage holds 2 to 9 cells"},
      {"cages of ten cells", with([](GenerateWords& w) { w.maxCage = 10; }), "a cage holds 2 to 9 cells"},
      {"no such switch", with([](GenerateWords& w) { w.switches = "b1,zz"; }), "no switch called zz"},
      {"no such technique", with([](GenerateWords& w) { w.needs = "wings"; }), "no technique called wings"},
      {"no such level", with([](GenerateWords& w) { w.level = "fiendish"; }), "no level called fiendish"},
      {"above the panel", with([](GenerateWords& w) {
         // Expert with no logic named is accepted and resolves to the killer logic, as the next
         // test shows; naming the panel is what makes it impossible.
         w.level = "expert";
         w.logic = "panel";
       }),
       "beyond what --logic panel can solve"},
      {"extreme under the panel", with([](GenerateWords& w) {
         w.level = "extreme";
         w.logic = "panel";
       }),
       "beyond what --logic panel can solve"},
      {"a tier technique under the panel", with([](GenerateWords& w) {
         w.needs = "chains";
         w.logic = "panel";
       }),
       "technique of the killer tier"},
      {"forcing without the whole tier", with([](GenerateWords& w) {
         // Without a logic this same technique is accepted and resolves to Logic::All, so the
         // refusal comes from asking for the smaller logic outright.
         w.needs = "forcing";
         w.logic = "killer";
       }),
       "--needs forcing needs --logic all"},
      {"unknown logic", with([](GenerateWords& w) { w.logic = "psychic"; }), "--logic psychic"},
      {"switches under the tier", with([](GenerateWords& w) {
         w.switches = "b1";
         w.logic = "killer";
       }),
       "only --logic panel"},
      {"cages backwards", with([](GenerateWords& w) { w.cages = "20-10"; }), "MIN-MAX"},
      {"cages not numbers", with([](GenerateWords& w) { w.cages = "a-b"; }), "MIN-MAX"},
      {"too many cages for the givens", with([](GenerateWords& w) {
         // With no givens every cage has two cells or more, so 81 cells make at most 40 cages, and
         // even the lower bound of 60 is out of reach.
         w.cages = "60-70";
         w.givens = 0;
       }),
       "at most 40"},
      {"no symmetry of that name", with([](GenerateWords& w) { w.symmetry = "spiral"; }), "no symmetry called spiral"},
      {"no time", with([](GenerateWords& w) { w.timeoutSeconds = 0; }), "--timeout"},
  };
  for (const Refusal& refusal : refusals) {
    const Result<GenerateRequest> request = requestFrom(refusal.words);
    // Stops the test at the first row wrongly accepted, because the checks below read error(),
    // which is there only after a refusal.
    ASSERT_FALSE(request.ok()) << refusal.name;
    // Matches a fragment, so the rest of the message can be reworded without touching the table.
    EXPECT_NE(request.error().find(refusal.reason), std::string::npos) << refusal.name << ": " << request.error();
    EXPECT_EQ(request.error().find('\n'), std::string::npos) << refusal.name;
  }
}

TEST(GenerateRequest, WordsBecomeTheTargetAndShape) {
  const GenerateWords words = with([](GenerateWords& w) {
    w.switches = "b1,np,io";
    w.cages = "10-16";
    w.maxCage = 9;
    w.givens = 2;
    w.symmetry = "rotate";
  });
  const Result<GenerateRequest> request = requestFrom(words);
  ASSERT_TRUE(request.ok()) << request.error();
  EXPECT_EQ(request.value().target.kind, Target::Kind::Switches);
  // The set has one bit for each switch, at the position of its enum value, so the order of the
  // names in the text does not matter.
  EXPECT_EQ(request.value().target.switches, (1u << static_cast<int>(Switch::b1)) |
                                                 (1u << static_cast<int>(Switch::np)) |
                                                 (1u << static_cast<int>(Switch::io)));
  // The 10 asked for is raised: two givens leave 79 cells, eight cages of nine hold only 72, so
  // nine more cages are needed and 2 + 9 = 11.
  EXPECT_EQ(request.value().shape.minCages, 11);  // 2 givens and at least 9 cages of nine cells or fewer
  EXPECT_EQ(request.value().shape.maxCages, 16);
  EXPECT_EQ(request.value().shape.symmetry, Symmetry::Rotate);
  GenerateWords sparse;
  sparse.cages = "10-16";
  // No cage size was given, so it comes from the cage range. Five would not do here: 16 cages of
  // five hold 80 cells, one short of the grid, while 20 cages of five hold 100.
  EXPECT_EQ(requestFrom(sparse).value().shape.maxCageCells, 9) << "few cages may be large ones";
  sparse.cages = "20-26";
  EXPECT_EQ(requestFrom(sparse).value().shape.maxCageCells, 5);
  GenerateWords level;
  level.level = "medium";
  EXPECT_EQ(requestFrom(level).value().target.level, Level::Medium);
  level.level = "expert";
  // No logic was named either; the level alone raises it to the killer tier.
  EXPECT_EQ(requestFrom(level).value().target.logic, Logic::Killer);
  level.level = "extreme";
  EXPECT_EQ(requestFrom(level).value().target.level, Level::Extreme);
  EXPECT_EQ(requestFrom(level).value().target.logic, Logic::Killer);
}

// A null logic leaves the default word in place, which lets a case tell "not given" from a logic
// spelled out.
GenerateWords needing(const char* needs, const char* logic) {
  GenerateWords words;
  words.needs = needs;
  if (logic != nullptr) words.logic = logic;
  return words;
}

TEST(GenerateRequest, ATierTechniqueIsNeededUnderTheTiersLogic) {
  const struct {
    const char* needs;
    const char* logic;  // nullptr: not given
    Technique technique;
    Logic expected;
  } cases[] = {
      {"chains", nullptr, Technique::Chains, Logic::Killer},
      {"cage-permutations", "all", Technique::CagePermutations, Logic::All},
      {"forcing", nullptr, Technique::Forcing, Logic::All},
  };
  // The rows with a null logic check that the technique picks its own logic: chains settles for
  // Killer, forcing goes up to All. The middle row checks that an explicit wider logic is kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needs);
    const Result<GenerateRequest> request = requestFrom(needing(c.needs, c.logic));
    ASSERT_TRUE(request.ok()) << request.error();
    EXPECT_EQ(request.value().target.kind, Target::Kind::TierNeeds);
    EXPECT_EQ(request.value().target.tierNeeds, c.technique);
    EXPECT_EQ(request.value().target.logic, c.expected);
  }
  // The same word, needs, leads to two kinds of target: a panel switch such as xw gives Needs, a
  // tier technique TierNeeds.
  EXPECT_EQ(requestFrom(needing("xw", nullptr)).value().target.kind, Target::Kind::Needs);
}

}  // namespace
}  // namespace ks
