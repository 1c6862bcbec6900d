/*
 * Ties pn to the "pn" field of the component data.
 */
#include "model/PreCarInfo.h"

#include "platform/scene/Fields.h"

namespace kv {

void PreCarInfo::Describe(Fields& fields) {
    fields("pn", pn);
}

}  // namespace kv
