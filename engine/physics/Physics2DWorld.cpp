#include "engine/physics/Physics2DWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

namespace {

// Degrees in one radian: the scene's angles are in degrees, Box2D's in radians, so 90 / kDegrees
// is about 1.571.
constexpr float kDegrees = 57.29577951308232f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Serves positions, sizes, velocities and forces alike: 250 scene units become 2.5 m. Gravity is
// already in metres and does not pass through here.
b2Vec2 toMetres(Vec2 v) { return {v.x / Physics2DWorld::kUnitsPerMetre, v.y / Physics2DWorld::kUnitsPerMetre}; }
Vec2 toUnits(const b2Vec2& v) { return {v.x * Physics2DWorld::kUnitsPerMetre, v.y * Physics2DWorld::kUnitsPerMetre}; }

// Folds readings above 180 to the negative side, so 350 reads as -10 and a small turn either way
// from zero stays a small number.
float angleOf(const Object& o) {
    float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

}  // namespace

struct Physics2DWorld::Impl : b2ContactListener {
    // One Box2D body: a Rigidbody2D's, or the fixed body of a collider without one. The object
    // outlives it: the body leaves the world when its component is switched off, which destruction
    // does first.
    struct Body {
        Rigidbody2D* rigidbody = nullptr;
        Collider2D* wall = nullptr;
        Object* object = nullptr;
        b2Body* body = nullptr;
        Vec2 place{0, 0};  // where the solver last put the object (or found it)
        float angle = 0;
        // Every body is read and written every step, so what that needs is kept, not looked up:
        // the object's UiRect (looked for again only when the object gains a component; none is
        // ever taken away) and its z angle for the rotation it was worked out from.
        UiRect* rect = nullptr;
        size_t componentsSeen = 0;
        Quat rotationSeen{std::nanf(""), 0, 0, 0};  // matches no rotation, so the first read works it out
        float angleSeen = 0;

        UiRect* uiRect() {
            if (object->components().size() != componentsSeen) {
                rect = object->get<UiRect>();
                componentsSeen = object->components().size();
            }
            return rect;
        }
        Vec2 placeNow() {
            if (const UiRect* r = uiRect()) return {r->anchoredPosition.x, r->anchoredPosition.y};
            return {object->transform().localPosition.x, object->transform().localPosition.y};
        }
        float angleNow() {
            const Quat& q = object->transform().localRotation;
            if (q != rotationSeen) {
                rotationSeen = q;
                angleSeen = angleOf(*object);
            }
            return angleSeen;
        }
        // Where the solver put the body, onto the object (a UI object's anchored position, any
        // other's local one; its x and y Euler angles stay).
        void show(Vec2 p, float degrees) {
            if (UiRect* r = uiRect()) {
                r->anchoredPosition.x = p.x;
                r->anchoredPosition.y = p.y;
            } else {
                object->transform().localPosition.x = p.x;
                object->transform().localPosition.y = p.y;
            }
            if (std::fabs(angleNow() - degrees) > 1e-4f) {
                Vec3 e = object->transform().localEulerAngles();
                e.z = degrees;
                object->transform().setLocalEulerAngles(e);
            }
        }
    };
    struct Shape {
        Collider2D* collider = nullptr;
        b2Fixture* fixture = nullptr;
        Body* owner = nullptr;
    };
    enum class Kind { Collision, TriggerEnter, TriggerExit };
    struct Touch {
        Collider2D* a;
        Collider2D* b;
        Kind kind;
    };

    b2World world{b2Vec2(0, -9.81f)};
    // Held by pointer so that a record keeps its address while the vector grows: byRigidbody and
    // each Shape's owner point at it.
    std::vector<std::unique_ptr<Body>> bodies;
    std::unordered_map<const Rigidbody2D*, Body*> byRigidbody;  // every push and read finds its body at once
    std::vector<Shape> shapes;
    std::unordered_set<const Collider2D*> inWorld;  // the colliders that have a shape now
    std::vector<Touch> touches;

    Impl() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override { record(contact, true); }
    void EndContact(b2Contact* contact) override { record(contact, false); }

    // Runs inside Box2D's callbacks, where the world must not be changed, so touches are only
    // noted here. Sensor contacts are noted at both start and end, solid ones only at the start.
    void record(b2Contact* contact, bool begins) {
        auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        if (!a || !b) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (trigger) touches.push_back({a, b, begins ? Kind::TriggerEnter : Kind::TriggerExit});
        else if (begins) touches.push_back({a, b, Kind::Collision});
    }

    Body* bodyOf(const Rigidbody2D& rb) {
        auto it = byRigidbody.find(&rb);
        return it == byRigidbody.end() ? nullptr : it->second;
    }
    const Body* bodyOf(const Rigidbody2D& rb) const { return const_cast<Impl*>(this)->bodyOf(rb); }

    Body& makeBody(Object& o, Rigidbody2D* rb, Collider2D* wall) {
        b2BodyDef def;
        def.type = rb ? (rb->isKinematic ? b2_kinematicBody : b2_dynamicBody) : b2_staticBody;
        const Vec2 place = placeOf(o);
        def.position = toMetres(place);
        def.angle = angleOf(o) / kDegrees;
        def.allowSleep = false;  // drifting tiles must never fall asleep between pushes
        auto rec = std::make_unique<Body>();
        rec->rigidbody = rb;
        rec->wall = wall;
        rec->object = &o;
        rec->body = world.CreateBody(&def);
        rec->place = place;
        rec->angle = rec->angleNow();
        if (rb) {
            apply(*rec);
            rec->body->SetLinearVelocity(toMetres(rb->storedVelocity));
        }
        if (rb) byRigidbody[rb] = rec.get();
        bodies.push_back(std::move(rec));
        return *bodies.back();
    }

    // Copies the component's settings onto the body. The mass comes last because SetFixedRotation
    // can make Box2D recompute it from the shapes. Running this again with the same settings
    // changes nothing: the mass ratio is then 1.
    static void apply(Body& rec) {
        const Rigidbody2D& rb = *rec.rigidbody;
        rec.body->SetLinearDamping(std::max(0.0f, rb.linearDrag));
        rec.body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
        rec.body->SetGravityScale(rb.gravityScale);
        rec.body->SetFixedRotation(rb.freezeRotation);
        if (rec.body->GetType() == b2_dynamicBody) {
            b2MassData mass;
            rec.body->GetMassData(&mass);
            const float before = mass.mass;
            // A mass of zero or less counts as 1. Shapes giving mass 3 and inertia 0.6 on a body
            // of mass 1.5 end with inertia 0.3; with no mass reported yet, inertia is a hundredth
            // of the mass.
            mass.mass = rb.mass > 0 ? rb.mass : 1;
            // Keep the shape's spread of mass, scaled to the body's mass, so it turns naturally.
            mass.I = before > 0 ? mass.I * (mass.mass / before) : mass.mass * 0.01f;
            rec.body->SetMassData(&mass);
        }
    }

    void destroyBody(Body* rec) {
        for (auto it = shapes.begin(); it != shapes.end();) {
            if (it->owner != rec) {
                ++it;
                continue;
            }
            inWorld.erase(it->collider);
            it = shapes.erase(it);
        }
        world.DestroyBody(rec->body);
        if (rec->rigidbody) byRigidbody.erase(rec->rigidbody);
        bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [&](auto& b) { return b.get() == rec; }), bodies.end());
    }

    void attach(Collider2D& c, Body& owner) {
        b2FixtureDef def;
        // Both shapes are declared out here because def.shape points at one of them until
        // CreateFixture has made its own copy.
        b2CircleShape circle;
        b2PolygonShape box;
        const b2Vec2 centre = toMetres(c.offset);
        if (auto* cc = dynamic_cast<CircleCollider2D*>(&c)) {
            circle.m_p = centre;
            circle.m_radius = std::max(0.001f, cc->radius / kUnitsPerMetre);
            def.shape = &circle;
        } else if (auto* bc = dynamic_cast<BoxCollider2D*>(&c)) {
            // SetAsBox takes half extents: a 120-unit side is 1.2 m, so 0.6 is passed. The lower
            // bound keeps a zero or negative size from making a degenerate shape.
            box.SetAsBox(std::max(0.001f, bc->size.x / kUnitsPerMetre / 2), std::max(0.001f, bc->size.y / kUnitsPerMetre / 2),
                         centre, 0);
            def.shape = &box;
        } else {
            return;
        }
        // The fixture takes these values as they are now; a later change on the component is not
        // seen until the collider is attached again. Density only sets how the mass is spread,
        // since apply replaces the total.
        def.density = 1;
        def.friction = c.friction;
        def.restitution = c.bounciness;
        def.isSensor = c.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        b2Fixture* f = owner.body->CreateFixture(&def);
        shapes.push_back({&c, f, &owner});
        inWorld.insert(&c);
        if (owner.rigidbody) apply(owner);  // adding a shape recomputes the mass from density
    }

    void detach(Collider2D& c) {
        for (auto it = shapes.begin(); it != shapes.end(); ++it) {
            if (it->collider != &c) continue;
            // The owner is read before the erase, which invalidates `it`; for the same reason the
            // loop ends right after.
            Body* owner = it->owner;
            owner->body->DestroyFixture(it->fixture);
            shapes.erase(it);
            inWorld.erase(&c);
            if (owner->wall == &c) destroyBody(owner);
            else if (owner->rigidbody) apply(*owner);
            break;
        }
        // This must follow DestroyFixture, which can itself report the end of a contact and so add
        // a touch naming this collider.
        touches.erase(std::remove_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.a == &c || t.b == &c; }),
                      touches.end());
    }

    void place(Collider2D& c) {
        Object& o = c.object();
        Rigidbody2D* rb = o.get<Rigidbody2D>();
        // If the rigidbody is enabled but has no body yet, the collider stands as a wall until
        // addBody moves it over.
        Body* owner = rb && rb->isActiveAndEnabled() ? bodyOf(*rb) : nullptr;
        if (!owner) owner = &makeBody(o, nullptr, &c);
        attach(c, *owner);
    }

    // Whatever moved an object since the solver last put it (a drag, a tween, a script) carries its
    // body along.
    static void follow(Body& rec) {
        const Vec2 now = rec.placeNow();
        const float angle = rec.angleNow();
        if (now != rec.place || std::fabs(angle - rec.angle) > 1e-4f) {
            rec.body->SetTransform(toMetres(now), angle / kDegrees);
            rec.place = now;
            rec.angle = angle;
        }
    }

    // The objects a collider's touch is told to: the collider's own and, when the body sits higher up,
    // the body's object.
    static void tell(Collider2D& self, Collider2D& other, Kind kind) {
        Collision2D collision{other.object().ref(), other.object().tag()};
        if (kind == Kind::Collision) {
            for (auto* h : self.object().getAll<Collision2DHandler>()) {
                auto* c = dynamic_cast<Component*>(h);
                if (c && c->isActiveAndEnabled()) h->onCollisionEnter2D(collision);
            }
            return;
        }
        for (auto* h : self.object().getAll<Trigger2DHandler>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (!c || !c->isActiveAndEnabled()) continue;
            if (kind == Kind::TriggerEnter) h->onTriggerEnter2D(collision);
            else h->onTriggerExit2D(collision);
        }
    }
};

Physics2DWorld::Physics2DWorld(Runtime&) : impl_(std::make_unique<Impl>()) {}
Physics2DWorld::~Physics2DWorld() = default;

void Physics2DWorld::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
Vec2 Physics2DWorld::gravity() const {
    const b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

// Counts the fixed bodies of colliders without a rigidbody too.
int Physics2DWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

Vec2 Physics2DWorld::placeOf(const Object& o) {
    if (const auto* r = o.get<UiRect>()) return {r->anchoredPosition.x, r->anchoredPosition.y};
    return {o.transform().localPosition.x, o.transform().localPosition.y};
}

void Physics2DWorld::setPlace(Object& o, Vec2 p, float angleDegrees) {
    if (auto* r = o.get<UiRect>()) {
        r->anchoredPosition.x = p.x;
        r->anchoredPosition.y = p.y;
    } else {
        o.transform().localPosition.x = p.x;
        o.transform().localPosition.y = p.y;
    }
    // Only the z angle is replaced, and only when it differs noticeably; x and y rotation keep
    // their values.
    Vec3 e = o.transform().localEulerAngles();
    if (std::fabs(angleOf(o) - angleDegrees) > 1e-4f) {
        e.z = angleDegrees;
        o.transform().setLocalEulerAngles(e);
    }
}

void Physics2DWorld::addBody(Rigidbody2D& rb) {
    if (impl_->bodyOf(rb)) return;
    Impl::Body& rec = impl_->makeBody(rb.object(), &rb, nullptr);
    // Colliders that came first stood as walls of their own; they move onto the body now.
    for (Collider2D* c : rb.object().getAll<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        // Detaching first avoids a second shape for a collider already in the world. One not yet
        // there is attached all the same, and its own addCollider then returns early.
        impl_->detach(*c);
        impl_->attach(*c, rec);
    }
}

void Physics2DWorld::removeBody(Rigidbody2D& rb) {
    Impl::Body* rec = impl_->bodyOf(rb);
    if (!rec) return;
    // The velocity has to be saved while the body still exists.
    rb.storedVelocity = toUnits(rec->body->GetLinearVelocity());
    std::vector<Collider2D*> moved;
    for (auto& s : impl_->shapes)
        if (s.owner == rec) moved.push_back(s.collider);
    // Collected into a list first because detach erases from `shapes`. Placing again waits until
    // the body is gone, so the colliders still enabled become walls.
    for (Collider2D* c : moved) impl_->detach(*c);
    impl_->destroyBody(rec);
    for (Collider2D* c : moved)
        if (c->isActiveAndEnabled()) impl_->place(*c);
}

void Physics2DWorld::addCollider(Collider2D& c) {
    if (impl_->inWorld.count(&c)) return;
    impl_->place(c);
}

void Physics2DWorld::removeCollider(Collider2D& c) { impl_->detach(c); }

Vec2 Physics2DWorld::velocity(const Rigidbody2D& rb) const {
    const Impl::Body* rec = impl_->bodyOf(rb);
    return rec ? toUnits(rec->body->GetLinearVelocity()) : rb.storedVelocity;
}

void Physics2DWorld::setVelocity(Rigidbody2D& rb, Vec2 v) {
    rb.storedVelocity = v;
    if (Impl::Body* rec = impl_->bodyOf(rb)) rec->body->SetLinearVelocity(toMetres(v));
}

void Physics2DWorld::addForce(Rigidbody2D& rb, Vec2 force, bool bodyFrame) {
    Impl::Body* rec = impl_->bodyOf(rb);
    if (!rec) return;
    // Newtons of scene units: the same push gives the same acceleration in scene units per second².
    Impl::follow(*rec);  // a force in the body's frame needs the body's angle of now
    // A force of 200 becomes 2 N; on mass 1 that is 2 m/s², or 200 scene units per second².
    b2Vec2 f = toMetres(force);
    if (bodyFrame) f = rec->body->GetWorldVector(f);
    rec->body->ApplyForceToCenter(f, true);
}

void Physics2DWorld::refresh(Rigidbody2D& rb) {
    if (Impl::Body* rec = impl_->bodyOf(rb)) {
        // SetType makes Box2D recompute the mass from the shapes, so apply has to come after it.
        rec->body->SetType(rb.isKinematic ? b2_kinematicBody : b2_dynamicBody);
        Impl::apply(*rec);
    }
}

void Physics2DWorld::step(Runtime& runtime) {
    Impl& w = *impl_;
    for (auto& rec : w.bodies) Impl::follow(*rec);
    w.world.Step(runtime.time().fixedDeltaTime, kVelocityIterations, kPositionIterations);
    for (auto& rec : w.bodies) {
        if (!rec->rigidbody) continue;
        rec->show(toUnits(rec->body->GetPosition()), rec->body->GetAngle() * kDegrees);
        rec->place = rec->placeNow();  // exactly what the object holds, so the next step sees no move
        rec->angle = rec->angleNow();
    }
    // Told after the step, when the world may be changed again; a handler that switches a collider
    // off drops that collider's later touches of this step.
    std::vector<Impl::Touch> touches;
    touches.swap(w.touches);
    for (size_t i = 0; i < touches.size(); ++i) {
        Collider2D* a = touches[i].a;
        Collider2D* b = touches[i].b;
        auto live = [&](Collider2D* c) { return w.inWorld.count(c) > 0; };
        if (live(a) && live(b)) Impl::tell(*a, *b, touches[i].kind);
        if (live(a) && live(b)) Impl::tell(*b, *a, touches[i].kind);
    }
}

void Physics2DWorld::sceneUnloading(Runtime&) {}

}  // namespace engine
