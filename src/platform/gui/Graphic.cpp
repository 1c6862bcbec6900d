/*
 * Names colour and pointer blocking as fields; tint is not among them.
 */
#include "platform/gui/Graphic.h"

#include "platform/scene/Fields.h"

namespace kv {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("blocks", blocks);
}

}  // namespace kv
