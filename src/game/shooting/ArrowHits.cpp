// What an arrow does when it meets something: seated and measured in a target face, stuck in
// the ground or a wall, or knocking on through a can pile.

#include <glm/geometric.hpp>

#include "engine/fsm/FsmHosts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/core/GameClock.h"
#include "game/core/VelaConst.h"
#include "game/profile/SettingData.h"
#include "game/resources/PoolUtility.h"
#include "game/resources/TemplateProvider.h"
#include "game/shooting/ArrowMove.h"
#include "game/core/CurveKeys.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TargetControl.h"

namespace game {

namespace {

constexpr float kTipInside = 0.03f;      // how deep a seated tip sits in the face
constexpr float kFaceSeatShare = 0.97f;  // of the way to the face plane, without a face point
constexpr float kGroundSeatShare = 0.95f;
constexpr float kGroundHeight = -1.5f;
constexpr float kHitRayBack = 2;
constexpr float kHitRayLength = 10;
constexpr float kTrailTime = 2;
constexpr float kBullsShotDistance = 0.01f;

// The four hit handlers call this first, so a changed time scale ends at the contact, before the
// trail's delay starts to count.
void normalTime() {
    eng::Engine::current().time().setTimeScale(1);
}

void playEndAnimation(eng::GameObject& arrow) {
    if (eng::AnimationHost* host = eng::AnimationHost::current()) host->play(arrow, "arrowEnd");
}

// A mode outside the three listed gets back the score passed in, so the caller can assign the
// result without checking the mode.
int bullsShotScore(VelaGameMode mode, int unchanged) {
    switch (mode) {
        case VelaGameMode::single:
            return GameData::kSingleBullseyeScore;
        case VelaGameMode::dual:
            return GameData::kDuelBullseyeScore;
        case VelaGameMode::hunting:
            return VelaConst::animalTargetBullseyeScore;
        default:
            return unchanged;
    }
}

}  // namespace

void ArrowMove::onTriggerEnter(const eng::Contact& contact) {
    if (!contact.gameObject) return;
    const eng::GameObject& other = *contact.gameObject;
    // In the bonus round only cans count; returning here keeps target, ground and wall contacts
    // from stopping the arrow or reporting the shot.
    if (MatchData().IsBonusRound()) {
        if (other.CompareTag(kCanTag)) HitOnCan();
        return;
    }
    if (other.CompareTag(kTargetTag))
        HitOnTarget(contact.collider);
    else if (other.CompareTag(kGroundTag))
        HitOnGround();
    else if (other.CompareTag(kWallTag))
        HitOnWall();
}

void ArrowMove::onCollisionEnter(const eng::Contact& contact) {
    // launch() makes the arrow's collider solid for the bonus round, so can hits arrive as
    // collisions; the trigger handler covers cans too, and reportOnce() keeps the two paths to one
    // report.
    if (contact.gameObject && contact.gameObject->CompareTag(kCanTag) && MatchData().IsBonusRound())
        HitOnCan();
}

glm::vec3 ArrowMove::GetTargetHitPoint() const {
    const eng::Transform* tip = pinPoint.get();
    const int layer = eng::LayerMask::NameToLayer(kTargetBodyLayer);
    // The zero vector stands for "no point", and HitOnTarget compares against exactly that before
    // choosing how to seat the arrow.
    if (!tip || layer < 0 || !eng::PhysicsWorld::exists()) return glm::vec3(0);
    const glm::vec3 along = tip->up();
    // Starting 2 units behind the tip lets the ray find a face the tip has already passed through.
    // Of the 10 units of length, 8 are left to search ahead of the tip.
    auto hit = eng::PhysicsWorld::current().Raycast(tip->position() - kHitRayBack * along, along,
                                                    kHitRayLength, eng::LayerMask::bit(layer));
    return hit ? hit->point : glm::vec3(0);
}

void ArrowMove::advance(float distance) {
    transform().setPosition(transform().position() + transform().forward() * distance);
}

// Solves for the plane against the flight, so a positive e means the tip is already through and
// has to back out. Ground example: the plane at y = -1.5, the tip at y = -1.7, flight direction
// (0, -0.6, 0.8). Then e = -0.2 / -0.6 = 0.33, and a share of 0.95 moves the arrow back by about
// 0.32. A tip still short of the plane gives a negative e and moves forward.
void ArrowMove::seatOnPlane(glm::vec3 normal, glm::vec3 planePoint, float share) {
    const eng::Rigidbody* body = rigid.get();
    glm::vec3 flight = body ? body->velocity() : glm::vec3(0);
    // The body may already stand still at the contact; the fallbacks keep normalize() from
    // dividing by a zero length.
    if (flight == glm::vec3(0)) flight = vecSpeed;
    if (flight == glm::vec3(0)) flight = transform().forward();
    const float e = PlaneRayDistance(normal, planePoint, TipPosition(), -glm::normalize(flight));
    advance(-share * e);
}

void ArrowMove::stop(bool dropGravity) {
    eng::Rigidbody* body = rigid.get();
    if (!body) return;
    // The velocity is cleared before the body turns kinematic. From then on onFixedUpdate sees the
    // kinematic flag and writes no more velocity, and onUpdate stops spinning the model.
    if (!body->isKinematic()) body->setVelocity(glm::vec3(0));
    body->setIsKinematic(true);
    if (dropGravity) body->setUseGravity(false);
}

eng::Routine ArrowMove::trailOff() {
    co_await eng::WaitForSeconds(kTrailTime);
    DisableTrail();
}

void ArrowMove::disableTrailLater() {
    // An arrow that is not active in the scene starts no routine, so its trail is left as it is.
    if (gameObject().activeInHierarchy()) StartCoroutine(trailOff());
}

void ArrowMove::spawnHitParticle(glm::vec3 at) {
    TemplateProvider* templates = TemplateProvider::Instance();
    if (!templates) return;
    const SettingData* settings = SettingData::Instance();
    // Missing settings count as the arrow camera being on, which selects "hitPtc".
    const bool flyAnim = !settings || settings->flyAnimDisplay > 0;
    PoolUtility::Spawn("", templates->GetTemplateObject(flyAnim ? "hitPtc" : "hitPtc2"), at,
                       transform().rotation());
}

// The flag is shared with HitOnTarget and with the miss check in onUpdate, so whichever comes
// first settles the shot and the others stay silent.
bool ArrowMove::reportOnce() {
    if (isDeadArrow) return false;
    isDeadArrow = true;
    ReportShotOutcome();
    return true;
}

void ArrowMove::measure(eng::Collider* collider) {
    GameData& g = MatchData();
    // This option skips the face altogether: the distance is 0.01 wherever the arrow landed, and
    // the score depends on the mode alone.
    if (isBullsEyeOptArrow) {
        g.currenHitDistance = kBullsShotDistance;
        g.currentHitScore = bullsShotScore(g.gameMode, g.currentHitScore);
        return;
    }
    TargetControl* face = collider ? collider->gameObject().GetComponent<TargetControl>() : nullptr;
    if (!face) return;  // a "Target" without its control: the release's miss stands
    // The face is measured in x and y only, so the depth at which the tip sits does not change the
    // result.
    const glm::vec3 tip = TipPosition();
    g.currenHitDistance = face->GetDistance({tip.x, tip.y});
    g.currentHitScore = face->GetScore({tip.x, tip.y});
}

// Seating, particle, stop and end animation run on each target contact, even for an arrow already
// counted as dead. Measuring, sound, hit event, parenting and report come after the isDeadArrow
// check and so happen at most once per launch.
void ArrowMove::HitOnTarget(eng::Collider* collider) {
    normalTime();
    const glm::vec3 p = GetTargetHitPoint();
    // With a face point the tip ends 0.03 deep from either side: 0.5 short of the face advances by
    // 0.53, while 0.2 through it moves by -0.17. Without one, the collider's own position gives
    // the plane.
    if (p != glm::vec3(0)) {
        // Signed along the shaft, so a contact reported just before the tip reaches the face
        // seats it as deep as one reported with the tip through.
        advance(kTipInside + glm::dot(p - TipPosition(), transform().forward()));
    } else if (collider) {
        seatOnPlane({0, 0, -1}, collider->transform().position(), kFaceSeatShare);
    }
    // Spawned after seating, so the fallback uses the tip's final place.
    spawnHitParticle(p != glm::vec3(0) ? p : TipPosition());
    stop(true);
    playEndAnimation(gameObject());
    disableTrailLater();
    if (isDeadArrow) return;
    isDeadArrow = true;
    // A time above 0 is what starts the hit flash in onUpdate.
    hitTime = gameNow();
    // Needs the seated tip, and has to write distance and score into the match state before the
    // hit event and the report go out.
    measure(collider);
    VelaUtilitySound::soundPopAtOrigin("hit", false);
    MatchData().OnArrowHitTarget.doAction();
    if (collider) transform().SetParent(&collider->transform(), true);
    ReportShotOutcome();
}

// Walls can face different ways and no plane is worked out for them, so the arrow stays where the
// contact found it.
void ArrowMove::HitOnWall() {
    normalTime();
    stop(true);
    VelaUtilitySound::soundPopAtOrigin("hit", false);
    disableTrailLater();
    reportOnce();
}

void ArrowMove::HitOnGround() {
    normalTime();
    // The plane's normal is vertical, so only the height of its point matters; the zeros for x and
    // z have no influence.
    seatOnPlane({0, -1, 0}, {0, kGroundHeight, 0}, kGroundSeatShare);
    stop(false);
    playEndAnimation(gameObject());
    disableTrailLater();
    reportOnce();
}

// Neither seats nor stops the arrow, so it can meet further cans. Each contact repeats the sound
// and the hit event.
void ArrowMove::HitOnCan() {
    normalTime();
    VelaUtilitySound::soundPopAtOrigin("canHit", false);
    MatchData().OnArrowHitTarget.doAction();
    disableTrailLater();
    // One report per arrow: a second "NEXT" from the next can would move the shot cycle on
    // past the shot that is still being watched.
    reportOnce();
}

void describe(eng::TypeBuilder<ArrowMove>& t) {
    t.name("ArrowMove");
    t.field("speed", &ArrowMove::speed);
    t.field("rotateSpeed", &ArrowMove::rotateSpeed);
    t.field("arrowObj", &ArrowMove::arrowObj);
    t.field("pinPoint", &ArrowMove::pinPoint);
    t.field("isRivalArrow", &ArrowMove::isRivalArrow);
    t.field("hitMat", &ArrowMove::hitMat);
    t.field("trailRenderer", &ArrowMove::trailRenderer);
    CurveField(t, "matAnimCurve", &ArrowMove::matAnimCurve, eng::WrapMode::Clamp);
    t.field("isDeadArrow", &ArrowMove::isDeadArrow).notStored();
    t.field("range", &ArrowMove::range).notStored();
    t.field("windStrength", &ArrowMove::windStrength).notStored();
    t.field("hitTime", &ArrowMove::hitTime).notStored();
    // Registered because the chase rig calls it by name through BroadcastMessage.
    t.method("MatAnimRestart", &ArrowMove::MatAnimRestart);
    t.method("DisableTrail", &ArrowMove::DisableTrail);
    t.method("GetTargetHitPoint", &ArrowMove::GetTargetHitPoint);
}

}  // namespace game
