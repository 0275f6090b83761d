/*
 * Keeps the tree of game objects, places them in the world and passes their state changes on to
 * the World. An object is owned by its parent's children_ or, at the top, by its scene's roots_;
 * parent_ and scene_ only point back, so a move must update the list and both pointers together.
 * World positions are not stored but worked out by walking up the parents, whereas activity in the
 * hierarchy is cached and pushed down on each change. Destruction, enabling and routines are
 * handed to the World.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
// --- Transform -------------------------------------------------------------------------------

Transform* Transform::parent() const {
    GameObject* p = owner_.parent_;
    return p ? &p->transform_ : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_.children_.size());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform::GetChild: index");
    return owner_.children_[index]->transform_;
}

// When several children share the name, the first in sibling order is returned.
Transform* Transform::Find(std::string_view child_name) const {
    for (const auto& child : owner_.children_)
        if (child->name == child_name) return &child->transform_;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &owner_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The object is taken out before it is put back, so this is its final index: moving A to 2 in
    // A B C D gives B C A D. The upper limit is then the end of the shortened list.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Any index past the end works, because SetSiblingIndex clamps it.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetParent(Transform* new_parent, bool world_position_stays) {
    GameObject* target = new_parent ? &new_parent->owner_ : nullptr;
    if (target == owner_.parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too.
    // It throws before anything has changed.
    for (GameObject* a = target; a; a = a->parent_)
        if (a == &owner_) throw std::invalid_argument("Transform::SetParent: would make a cycle");

    // Must be read while the old parent is still linked; afterwards the walk would go up the new
    // chain.
    const Frame world = WorldFrame();

    auto& from = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &owner_; });
    // Holds the object alive between the two lists; erasing the entry without this would destroy
    // it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* scene = target ? target->scene_ : owner_.scene_;
    auto& to = target ? target->children_ : scene->roots_;
    to.push_back(std::move(owned));
    owner_.parent_ = target;
    if (scene != owner_.scene_) owner_.SetScene(scene);

    if (world_position_stays) {
        // With a parent at x 4 and scale 2, an object at world x 10 and scale 1 gets local x 3 and
        // local scale 0.5. On an axis where the parent's scale is 0, the world scale is kept as
        // the local one.
        const Frame outer = target ? target->transform_.WorldFrame() : Frame{{}, Vector3::one()};
        localPosition = target ? outer.Inverse(world.origin) : world.origin;
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {divide(world.scale.x, outer.scale.x), divide(world.scale.y, outer.scale.y),
                      divide(world.scale.z, outer.scale.z)};
    }
    // Comes last, so that the world hears of an activity change when parent, scene and position
    // are already the new ones.
    owner_.UpdateActiveInHierarchy(target ? target->active_in_hierarchy_ : true);
}

// One walk to the root, with the same operations in the same order as asking the parent for
// its position and its scale separately (which walked the chain once per level for each).
Transform::Frame Transform::WorldFrame() const {
    // A parent at x 4 with scale 2 puts a child with local x 3 at 4 + 2 * 3 = 10; scales multiply
    // down the chain.
    const Transform* p = parent();
    if (!p) return {localPosition, localScale};
    const Frame outer = p->WorldFrame();
    return {outer.Apply(localPosition), Vector3::Scale(outer.scale, localScale)};
}

Vector3 Transform::position() const {
    return WorldFrame().origin;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetPositionAxis(float Vector3::*axis, float value) {
    const Transform* p = parent();
    if (!p) {
        localPosition.*axis = value;
        return;
    }
    // The parent's frame found once for both ways, where position() and SetPosition() would
    // each find it.
    const Frame outer = p->WorldFrame();
    Vector3 world = outer.Apply(localPosition);
    world.*axis = value;
    localPosition = outer.Inverse(world);
}

Vector3 Transform::lossyScale() const {
    return WorldFrame().scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldFrame().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldFrame().Inverse(world);
}

Vector3 Transform::Frame::Apply(Vector3 local) const {
    return origin + Vector3::Scale(scale, local);
}

Vector3 Transform::Frame::Inverse(Vector3 world) const {
    // On an axis with scale 0 every local value lands on the origin, so 0 is returned instead of
    // dividing.
    const Vector3 d = world - origin;
    // Most frames are not scaled, and a division is slow; a / 1 is exactly a.
    auto divide = [](float a, float b) { return b == 1 ? a : (b == 0 ? 0 : a / b); };
    return {divide(d.x, scale.x), divide(d.y, scale.y), divide(d.z, scale.z)};
}

// --- GameObject ------------------------------------------------------------------------------

GameObject::GameObject(std::string object_name, Scene* scene) : scene_(scene) {
    name = std::move(object_name);
}

// Members go in reverse order of declaration, so the children are destroyed before this object's
// own components.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (active_self_ == value) return;
    active_self_ = value;
    // Under an inactive parent only the object's own flag changes; it takes effect once the parent
    // is active.
    UpdateActiveInHierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parent_active) {
    const bool now = parent_active && active_self_;
    // The children's state depends on this flag alone, so if it stays the same the whole subtree
    // can be skipped.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    if (World::Exists()) {
        if (now)
            World::Current().ObjectActivated(*this);
        else
            World::Current().ObjectDeactivated(*this);
    }
    // An index rather than an iterator, so the loop stays valid if children_ grows while the world
    // reacts.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

// The owner is set and the cached lookups cleared before the world is told, so gameObject() and
// GetComponent already work for the new component. A remembered "not found" would otherwise hide
// it. A World must exist.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->game_object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    ForgetLookups();
    World::Current().ComponentAdded(added);
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
    World& world = World::Current();
    Scene& scene = parent ? *parent->gameObject().scene() : world.scenes().GetActiveScene();
    auto owned = std::make_unique<GameObject>(std::move(name), &scene);
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = &parent->gameObject();
        // Copied directly without telling the world, since a new object has no components yet. The
        // reference stays valid when the list grows, as the object itself is on the heap.
        object.active_in_hierarchy_ = parent->gameObject().activeInHierarchy();
        parent->gameObject().children_.push_back(std::move(owned));
    } else {
        scene.roots_.push_back(std::move(owned));
    }
    return object;
}

// Does nothing for null or once the World is gone; otherwise the object is only marked here.
void Destroy(GameObject* object, float delay) {
    if (object && World::Exists()) World::Current().MarkForDestroy(*object, delay);
}

void Destroy(Component* component) {
    if (component && World::Exists()) World::Current().MarkForDestroy(*component);
}

// --- Component -------------------------------------------------------------------------------

Transform& Component::transform() const {
    return game_object_->transform();
}
bool Component::CompareTag(const char* tag) const {
    return game_object_->CompareTag(tag);
}

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::Current().BehaviourEnabledChanged(*this);
}

void Behaviour::Update() {
    World::Current().SkipPass(*this, World::Pass::Update);
}

void Behaviour::LateUpdate() {
    World::Current().SkipPass(*this, World::Pass::LateUpdate);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy() && !IsDestroyed();
}

// The empty handle tells the caller that nothing was started. Otherwise the behaviour is passed as
// owner, the same key by which StopAllCoroutines stops its routines.
RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) return {};  // an inactive object runs no routines
    return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    World::Current().routines().Stop(handle);
}
void Behaviour::StopAllCoroutines() {
    World::Current().routines().StopAll(this);
}

}  // namespace engine
