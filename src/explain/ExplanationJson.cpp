/*
 * Turns a solve's explanation into JSON text with one object per line: the deduction records in
 * their stored order, then a summary. explanationJsonLines drives it, building each record with
 * recordJson, which adds the fields peculiar to its technique, and closing with the totals and any
 * contradiction. The objects are ordered_json, so keys come out in the order they are assigned
 * here, and moving an assignment changes the output.
 */
#include "explain/ExplanationJson.h"

#include "core/Cell.h"
#include "core/JsonText.h"

namespace ks {

using json = nlohmann::ordered_json;

json digitArray(DigitMask digits) {
  // Starts as an explicit array because a default json is null: an empty mask must give []. Digits
  // come out ascending, so a mask of 5 and 2 gives [2,5].
  json out = json::array();
  for (int d = 1; d <= 9; ++d)
    if ((digits & digitBit(d)) != 0) out.push_back(d);
  return out;
}

json cellArray(const std::vector<std::uint8_t>& cells) {
  json out = json::array();
  for (const std::string& name : cellNamesInReadingOrder(cells)) out.push_back(name);
  return out;
}

namespace {

json unitJson(UnitRef unit) { return unit.kind == UnitKind::None ? json(nullptr) : json(unitName(unit)); }

json unitArray(const std::vector<UnitRef>& units) {
  json out = json::array();
  for (UnitRef unit : units) out.push_back(unitName(unit));
  return out;
}

// The fields only some techniques have.
void addPatternDetails(json& out, const DeductionRecord& r) {
  switch (r.technique) {
    case Technique::Cage:
    case Technique::CageConfinement:
      out["cage"] = r.cage;
      // Confinement carries the cage alone; a Cage record goes on into the next case for its sum
      // and combinations, which it shares with InnieOutie.
      if (r.technique == Technique::CageConfinement) break;
      [[fallthrough]];
    case Technique::InnieOutie: {
      out["sum"] = r.sum;
      json combinations = json::array();
      for (DigitMask combination : r.combinations) combinations.push_back(digitArray(combination));
      out["combinations"] = combinations;
      if (r.technique == Technique::InnieOutie)
        out["group"] = {{"form", r.outie ? "outie" : "innie"}, {"units", unitArray(r.groupUnits)}};
      break;
    }
    case Technique::Pointing:
    case Technique::Claiming: out["target"] = unitJson(r.target); break;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
      out["base"] = unitArray(r.base);
      out["cover"] = unitArray(r.cover);
      break;
    default:
      // Tier techniques leave out a cage or sum of 0 but always write the detail; any other
      // technique reaching this point adds no fields.
      if (!isTierTechnique(r.technique)) break;
      if (r.cage != 0) out["cage"] = r.cage;
      if (r.sum != 0) out["sum"] = r.sum;
      out["detail"] = r.detail;
      break;
  }
}

json contradictionJson(const SolveExplanation& e) {
  if (!e.contradiction) return nullptr;
  const Contradiction& c = *e.contradiction;
  json out;
  // A cell of 0 or more means the contradiction lies in that cell, and digit and unit are null; a
  // negative one means it concerns a digit in a unit, and cell is null.
  out["cell"] = c.cell >= 0 ? json(Cell::fromIndex(c.cell).name()) : json(nullptr);
  out["digit"] = c.cell >= 0 ? json(nullptr) : json(c.digit);
  out["unit"] = c.cell >= 0 ? json(nullptr) : json(unitName(c.unit));
  // The last record is embedded whole, so it can be read here even when the query filtered its own
  // line out.
  out["record"] = e.lastRecord ? recordJson(e.solve, e.records[*e.lastRecord]) : json(nullptr);
  return out;
}

json summaryJson(const SolveExplanation& e) {
  json techniques = json::object();
  for (int t = 0; t < kTechniqueCount; ++t) {
    const TechniqueTotals& totals = e.totals[static_cast<std::size_t>(t)];
    // Tier techniques appear only once they have removed or placed something; the others are
    // listed even with zero totals.
    if (isTierTechnique(static_cast<Technique>(t)) && totals.removed == 0 && totals.placed == 0) continue;
    techniques[std::string(techniqueName(static_cast<Technique>(t)))] = {{"removed", totals.removed},
                                                                         {"placed", totals.placed}};
  }
  json summary = {{"candidates", e.candidates},
                  {"placed", e.placed},
                  {"passes", e.passes},
                  {"techniques", techniques},
                  {"contradiction", contradictionJson(e)}};
  if (e.unlisted > 0) summary["unlisted"] = e.unlisted;
  return {{"solve", e.solve}, {"summary", summary}};
}

}  // namespace

json recordJson(int solve, const DeductionRecord& r) {
  json out;
  out["solve"] = solve;
  out["pass"] = r.pass;
  out["technique"] = techniqueName(r.technique);
  out["switch"] = r.guard ? json(std::string(switchName(*r.guard))) : json(nullptr);
  out["unit"] = unitJson(r.unit);
  out["cells"] = cellArray(r.cells);
  out["digits"] = digitArray(r.digits);
  out["size"] = r.size;
  addPatternDetails(out, r);
  json removed = json::array();
  for (const CellDigits& entry : r.removed)
    removed.push_back({{"cell", Cell::fromIndex(entry.cell).name()}, {"digits", digitArray(entry.digits)}});
  out["removed"] = removed;
  out["placed"] =
      r.placed ? json{{"cell", Cell::fromIndex(r.placed->cell).name()}, {"digit", r.placed->digit}} : json(nullptr);
  return out;
}

std::string explanationJsonLines(const SolveExplanation& explanation, const std::optional<CellQuery>& why) {
  std::string out;
  for (const DeductionRecord& record : explanation.records)
    if (!why || recordTouches(record, *why)) out += jsonText(recordJson(explanation.solve, record)) + '\n';
  return out + jsonText(summaryJson(explanation)) + '\n';
}

}  // namespace ks
