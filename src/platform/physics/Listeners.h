#pragma once

#include "platform/math/Vector.h"

namespace kv {

class Collider;
class SceneObject;

struct Contact {
    /// The other body's object, or the object of a collider without a body. Null when a contact ends because that
    /// was destroyed.
    SceneObject* other = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;  ///< Away from `other`.
};

/// For a running component on either of two objects that touch. A contact begins and ends once for the pair of objects
/// and is reported after the step. Wheels make none.
class IContactListener {
public:
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}

protected:
    ~IContactListener() = default;
};

/// For a running component on a trigger's object, where `other` is the body's first collider to enter, or on a body's
/// object, where `other` is the trigger. Once for each pair of trigger and body, after the step; there is no exit when
/// either has been destroyed.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

}  // namespace kv
