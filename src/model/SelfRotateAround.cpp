/*
 * Scales each turn by frame time, so at speed 9 a full circle takes 40 seconds.
 */
#include "model/SelfRotateAround.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace kv {

void SelfRotateAround::Describe(Fields& fields) {
    fields("speed", speed);
}

void SelfRotateAround::Update() {
    Object().Rotate(kUp, speed * Time::Delta());
}

}  // namespace kv
