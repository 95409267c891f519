/*
 * Numbers each solve and returns its explanation in the chosen format.
 */
#include "explain/SolveExplainer.h"

#include "explain/ExplanationJson.h"
#include "explain/ExplanationText.h"

namespace ks {

std::string SolveExplainer::explainNext(const SolverState& solved) {
  if (!active()) return {};
  // An inactive explainer has returned already, so solves_ counts explained solves only.
  const SolveExplanation explanation = explainSolve(solved, ++solves_, logic_);
  return format_ == ExplainFormat::Json ? explanationJsonLines(explanation, why_) : explanationText(explanation, why_);
}

}  // namespace ks
