// Base of everything that lives in the world, and Ref<T>: the weak handle that reads as null
// once its object has been destroyed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Liveness {
    Object* object = nullptr;  // null once destroyed
};
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instance_id_; }
    bool IsDestroyed() const { return liveness_->object == nullptr; }
    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

    std::string name;

  protected:
    // Called by the world at the moment of destruction, before the memory goes.
    void MarkDead() { liveness_->object = nullptr; }
    friend class World;

  private:
    std::shared_ptr<detail::Liveness> liveness_;
    int instance_id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = object->liveness();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // A typed cast that keeps the liveness link; null when the object is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> out;
        if (U* cast = dynamic_cast<U*>(get())) {
            out.life_ = life_;
            out.ptr_ = cast;
        }
        return out;
    }

  private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
