// A callback bound to one object and one of its member functions. Two callbacks built for the
// same object and method compare equal, so a listener can unsubscribe with a fresh one.
//
// Bind takes an engine object and falls silent once it has died. Anything else must be bound
// with Unguarded, which says that the caller keeps the target alive for as long as the
// callback can be called (its subscription is a member of the target, say).
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Callback {
  public:
    Callback() = default;

    template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, Args...> &&
        std::is_base_of_v<Object, C>
    static Callback Bind(C* target, M method) {
        Callback callback = Make(target, method);
        if (callback) callback.life_ = target->liveness();
        return callback;
    }

    template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, Args...>
    static Callback Unguarded(C* target, M method) { return Make(target, method); }

    explicit operator bool() const { return thunk_ != nullptr; }
    // Set, and its target (when bound with Bind) still alive.
    bool IsLive() const { return thunk_ && (!life_ || life_->object); }

    void operator()(Args... args) const {
        if (!thunk_ || (life_ && !life_->object)) return;
        thunk_(target_, method_, args...);
    }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ && thunk_ == other.thunk_ && method_ == other.method_;
    }

  private:
    static constexpr size_t kMethodBytes = 4 * sizeof(void*);
    using MethodBytes = std::array<unsigned char, kMethodBytes>;
    using Thunk = void (*)(void*, const MethodBytes&, Args...);

    template <class C, class M>
    static Callback Make(C* target, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
        Callback callback;
        if (!target || !method) return callback;
        callback.target_ = const_cast<void*>(static_cast<const void*>(target));
        std::memcpy(callback.method_.data(), &method, sizeof(M));
        callback.thunk_ = &Call<C, M>;
        return callback;
    }

    template <class C, class M>
    static void Call(void* target, const MethodBytes& bytes, Args... args) {
        M method;
        std::memcpy(&method, bytes.data(), sizeof(M));
        (static_cast<C*>(target)->*method)(args...);
    }

    void* target_ = nullptr;
    MethodBytes method_{};
    Thunk thunk_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace engine
