// One state object at a time for an owner: explicit enter, per-frame, after-frame and end
// steps, with a notification after each change made by ChangeState.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/callback_chain.h"

template <class T>
class StateMachine;

template <class T>
class IState {
  public:
    virtual ~IState() = default;

    StateMachine<T>* machine = nullptr;
    T* param = nullptr;

    virtual void OnInit() {}
    virtual void EnterState() {}
    virtual void UpdateState() {}
    virtual void AfterUpdateState() {}
    virtual void End() {}

    void SetMachineAndParam(StateMachine<T>* value, T* _param) {
        machine = value;
        param = _param;
        OnInit();
    }
};

template <class T>
class StateMachine {
  public:
    using State = IState<T>;
    using StatePtr = std::shared_ptr<State>;

    explicit StateMachine(T* owner) : param(owner) {}

    T* const param;
    engine::CallbackChain<> OnStateChanged;

    // Replaces an earlier state of the same class; the replaced one lives on while current.
    void AddState(StatePtr state) {
        if (!state) return;
        state->SetMachineAndParam(this, param);
        const std::type_index key(typeid(*state));
        states[key] = std::move(state);
    }

    // Changing to a class that was never added is a programming error: it changes nothing
    // and answers null.
    template <class S>
    S* ChangeState() {
        if (currentState && typeid(*currentState) == typeid(S))
            return static_cast<S*>(currentState.get());
        auto found = states.find(std::type_index(typeid(S)));
        if (found == states.end()) return nullptr;
        if (currentState) currentState->End();
        previousState = std::move(currentState);
        currentState = found->second;
        currentState->EnterState();
        OnStateChanged.Invoke();
        return static_cast<S*>(currentState.get());
    }

    // Enters `stateUpdate` even when it is already current; no change notification.
    void UpdateCurrentState(StatePtr stateUpdate) {
        if (currentState) currentState->End();
        previousState = std::move(currentState);
        currentState = std::move(stateUpdate);
        if (currentState) currentState->EnterState();
    }

    void UpdateMachine() {
        if (currentState) currentState->UpdateState();
    }
    void AfterUpdateMachine() {
        if (currentState) currentState->AfterUpdateState();
    }

    State* GetCurrentState() const { return currentState.get(); }
    State* GetPreviousState() const { return previousState.get(); }

  private:
    StatePtr currentState;
    StatePtr previousState;
    std::unordered_map<std::type_index, StatePtr> states;
};
