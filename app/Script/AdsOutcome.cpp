#include "app/Script/AdsOutcome.h"

namespace script {

namespace {
AdsOutcome g_outcome = AdsOutcome::Reward;
}

void ApplyAdsOutcome(AdsOutcome outcome) {
  g_outcome = outcome;
  // The local ad stand-in takes the outcome here once it can be told.
}

AdsOutcome CurrentAdsOutcome() { return g_outcome; }

const char* AdsOutcomeName(AdsOutcome outcome) {
  switch (outcome) {
    case AdsOutcome::Reward: return "reward";
    case AdsOutcome::Close: return "close";
    case AdsOutcome::Fail: return "fail";
    case AdsOutcome::NoFill: return "nofill";
  }
  return "reward";
}

}  // namespace script
