/*
 * Remembers the chosen ad outcome and hands it to the ad service. The outcome's name is the link
 * between the two: FromOutcome fills the behaviour from it, so the names below must stay ones it
 * knows.
 */
#include "app/Script/AdsOutcome.h"

#include "engine/Services/MobileAds.h"

namespace script {

namespace {
AdsOutcome g_outcome = AdsOutcome::Reward;
}

void ApplyAdsOutcome(AdsOutcome outcome) {
  g_outcome = outcome;
  engine::AdsBehaviour behaviour;
  engine::AdsBehaviour::FromOutcome(AdsOutcomeName(outcome), behaviour);
  engine::MobileAds::SetBehaviour(behaviour);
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
