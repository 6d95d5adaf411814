/*
 * Carries one object from scene to scene and sets it on an anchor in each. PlaceInScene looks the
 * object up by name and then has SetMovePoint move it to the anchor. DonDestroyObject is the
 * shared link: FindDonDestroyObject or CreateDonDestroyObject must fill it before SetMovePoint or
 * LiveObject can act on the object.
 */
#include "shell/DontDestroyObjectBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

namespace {

// The live object of that name, said in the log either way.
engine::Object* findSaying(engine::Runtime& rt, const std::string& who, const std::string& name) {
    engine::Object* found = rt.find(name);
    log(who + " :: " + name + (found ? " Finded...." : " not Finded...."));
    return found;
}

}  // namespace

bool DontDestroyObjectBase::FindDonDestroyObject() {
    // A reference that still holds saves the search by name, so a changed DontDestroyObjectName
    // has no effect until it is empty.
    if (DonDestroyObject) return true;
    engine::Object* found = findSaying(runtime(), "CheckObject_DontDestroy", DontDestroyObjectName);
    if (found) DonDestroyObject = found->ref();
    return found != nullptr;
}

bool DontDestroyObjectBase::SetMovePoint(std::string pointName) {
    engine::Object* point = findSaying(runtime(), "SetMovePoint", pointName);
    if (!point) return false;
    // Stored before the kept object is checked, so MovePoint can name the new anchor even when the
    // result is false. If no anchor is found, the earlier one stays.
    MovePoint = point->ref();
    engine::Object* kept = DonDestroyObject.get();
    if (!kept) {
        log("SetMovePoint :: " + DontDestroyObjectName + " is NullPoint Object....");
        return false;
    }
    kept->transform().setPosition(point->transform().position());
    kept->transform().setRotation(point->transform().rotation());
    kept->transform().localScale = point->transform().localScale;
    // Switched on only after the move, so it does not become active at its old place.
    kept->setActive(true);
    return true;
}

void DontDestroyObjectBase::LiveObject() {
    engine::Object* kept = DonDestroyObject.get();
    if (!kept) {
        log("LiveObject :: " + std::string(" is NullPoint Object...."));
        return;
    }
    log("LiveObject :: DontDestroyOnLoad....nameTag:" + kept->tag());
    runtime().keepAlive(*kept);
}

void DontDestroyObjectBase::CreateDonDestroyObject(engine::Ref<engine::Object> donObj) {
    engine::Object* original = donObj.get();
    if (!original) {
        log("CreateDonDestroyObject :: donObj is null........");
        return;
    }
    engine::Object& made = runtime().copy(*original);
    DonDestroyObject = made.ref();
    // The copy gets the very name FindDonDestroyObject searches for, which lets another component
    // with the same setting find it later.
    made.setName(DontDestroyObjectName.empty() ? "NoName_DonDestroyObject" : DontDestroyObjectName);
    made.setTag("DontDestroyObject");
    made.setActive(true);
    // The original is only switched off, not destroyed, which leaves the copy as the active one of
    // the two.
    original->setActive(false);
    runtime().keepAlive(made);
    log("CreateDonDestroyObject :: Don't Destroy OnLoad !!! obj=" + made.name());
}

void DontDestroyObjectBase::PlaceInScene(const std::string& when) {
    if (!FindDonDestroyObject()) return;
    const bool placed = SetMovePoint(MovePointName);
    // The outcome logged here is that of the anchor step; a missing kept object has already
    // returned above.
    log("CheckObject_DontDestroy :: " + when + DontDestroyObjectName + (placed ? " Finded!!!" : " not Finded...."));
}

HANGUL_REGISTER(DontDestroyObjectBase) {
    type.field("DonDestroyObject", &DontDestroyObjectBase::DonDestroyObject)
        .field("DontDestroyObjectName", &DontDestroyObjectBase::DontDestroyObjectName)
        .field("MovePoint", &DontDestroyObjectBase::MovePoint)
        .field("MovePointName", &DontDestroyObjectBase::MovePointName)
        .op("FindDonDestroyObject", &DontDestroyObjectBase::FindDonDestroyObject)
        .op("SetMovePoint", &DontDestroyObjectBase::SetMovePoint)
        .op("LiveObject", &DontDestroyObjectBase::LiveObject)
        .op("CreateDonDestroyObject", &DontDestroyObjectBase::CreateDonDestroyObject);
}
