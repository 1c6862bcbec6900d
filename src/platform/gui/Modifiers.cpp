/*
 * Names the fade and its pointer switch as fields.
 */
#include "platform/gui/Modifiers.h"

#include "platform/scene/Fields.h"

namespace kv {

void Opacity::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocks", blocks);
}

}  // namespace kv
