/*
 * Carries the hero from one portal of a pair to the other. Start finds the hero and snaps the
 * portal to its cell, which fills portalMovePoint; the jump reads that field on both portals, so
 * both must be placed before it can work. The jump itself is one timed sequence: sink, move and
 * fight, show the arrival, wait, end the turn.
 */
#include "board/portal.h"

#include "audio/audio_manager.h"
#include "board/move_positions.h"
#include "camera/camera_manager.h"
#include "hero/hero.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/scene_object.h"

namespace skarnwell {

using platform::SceneObject;
using platform::Sequence;

namespace {

constexpr float kSinkSeconds = 0.5f;
constexpr float kArrivalShakeSeconds = 0.44f;

void PlaySound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

}  // namespace

void Portal::Start() {
  if (hero == nullptr) hero = GetEngine().FindComponent<Hero>("Hero");
  PositionPortal();
}

void Portal::PositionPortal() {
  portal = &Owner();
  if (movePositions == nullptr) {
    movePositions = GetEngine().FindComponent<MovePositions>("MovingPositions");
  }
  if (movePositions == nullptr) return;
  portalMovePoint = movePositions->AssignMovePosition(portalPosition);
  if (portalMovePoint != nullptr) portal->SetWorldPosition(portalMovePoint->WorldPosition());
}

Portal* Portal::Partner() const {
  const SceneObject* portals = Owner().Parent();
  if (portals == nullptr) return nullptr;
  for (std::size_t i = 0; i < portals->ChildCount(); ++i) {
    SceneObject* child = portals->Child(i);
    // Children that share this portal's name are passed over as well, so the two portals of a pair
    // need different names to find each other.
    if (child == &Owner() || child->Name() == Owner().Name()) continue;
    auto* other = child->GetComponent<Portal>();
    if (other != nullptr && other->portalID == portalID) return other;
  }
  return nullptr;
}

Sequence Portal::PositionPortalUseVerifier() {
  if (hero == nullptr || hero->heroCharacter == nullptr || portalMovePoint == nullptr) co_return;
  if (!platform::IsSamePosition(hero->heroCharacter->WorldPosition(),
                                portalMovePoint->WorldPosition())) {
    // This exit leaves the turn open; HeroEndTurn is called only once the hero is known to stand
    // on this portal.
    co_return;
  }
  Portal* partner = Partner();
  if (partner == nullptr || partner->portalMovePoint == nullptr) {
    // A portal without its twin is an ordinary cell: the turn still ends, here.
    hero->HeroEndTurn(false);
    co_return;
  }
  hero->HeroAnimation("Hero_PortalStart", "");
  PlaySound("Hero_Portal_Start");
  co_await platform::WaitSeconds{kSinkSeconds};

  // The move comes before the fight check, and the check before the animation, because its result
  // picks between the attack and the plain arrival.
  hero->HeroMove(partner->portalMovePoint, true);
  const Hero::FightOutcome fight = hero->HeroVSEnemiyVerification(true);
  const bool enemyDefeated = fight.heroMoveAnimation == 2;
  float seconds = 0;
  if (enemyDefeated) {
    seconds = hero->HeroAnimation("Hero_PortalAttack", "Slash");
    PlaySound("Hero_Portal_Attack");
    if (hero->cameraManager != nullptr) {
      // Started as a separate sequence on the hero, so its 0.44 s delay runs alongside the arrival
      // animation instead of holding up the turn.
      hero->StartSequence(hero->cameraManager->CameraShake(kArrivalShakeSeconds, false));
    }
  } else {
    seconds = hero->HeroAnimation("Hero_PortalEnd", "");
    PlaySound("Hero_Portal_End");
  }
  // Placed before the wait, so that the arrival animation plays out on the partner's cell.
  hero->heroCharacter->SetWorldPosition(partner->portalMovePoint->WorldPosition());
  if (seconds > 0) co_await platform::WaitSeconds{seconds};
  hero->HeroEndTurn(fight.heroDefeated);
}

}  // namespace skarnwell
