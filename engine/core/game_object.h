// Scene objects: a GameObject owns its components and its children; Transform places it
// (position and scale, no rotation) relative to its parent.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;
class SceneManager;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform& GetChild(int index) const;
    Transform* Find(std::string_view child_name) const;  // a direct child by name
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetParent(Transform* parent, bool world_position_stays = true);

    Vector3 localPosition;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    void SetPositionAxis(float Vector3::*axis, float value);  // &Vector3::y: the world y
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

  private:
    struct Frame {
        Vector3 origin;
        Vector3 scale;
        Vector3 Apply(Vector3 local) const;    // a point of this frame in the world
        Vector3 Inverse(Vector3 world) const;  // a world point in this frame
    };
    Frame WorldFrame() const;

    GameObject& owner_;
};

class GameObject : public Object {
  public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        // A pooled effect is asked for the same parts each time it comes out, and each
        // dynamic_cast that fails compares type names: the last answers are kept.
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups_)
            if (lookup.type == type &&
                (!lookup.found || !static_cast<T*>(lookup.found)->IsDestroyed()))
                return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) {
                found = t;
                break;
            }
        lookups_[next_lookup_] = {type, found};
        next_lookup_ = (next_lookup_ + 1) % lookups_.size();
        return found;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) out.push_back(t);
    }

    // Itself first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Itself first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        GetComponents(out);
        for (const auto& child : children_) child->GetComponentsInChildren(out, include_inactive);
    }

    bool IsMarkedForDestroy() const { return marked_for_destroy_; }

  private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend GameObject& CreateGameObject(std::string, Transform*);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parent_active);
    void SetScene(Scene* scene);

    Transform transform_{*this};
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // GetComponent's last answers: forgotten whenever a component comes or goes; one found
    // that has since been destroyed is looked up again.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;  // a T*, for the T of `type`
    };
    void ForgetLookups() { lookups_ = {}; }
    mutable std::array<Lookup, 2> lookups_{};
    mutable uint8_t next_lookup_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool marked_for_destroy_ = false;
};

// Makes an object under `parent`, or a root of the active scene.
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

// Both take effect at the end of the frame; a delay counts scaled game time.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);

}  // namespace engine
