/*
 * Ties the model's component classes to their template names, each the same as the class name.
 * Renaming a class leaves its string as it was, so the two have to be changed deliberately.
 */
#include "app/ComponentTables.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/PreCarInfo.h"
#include "model/SelfRotateAround.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterModelComponents() {
    ComponentTable::Add<GameManager>("GameManager");
    ComponentTable::Add<PieceNetworkObject>("PieceNetworkObject");
    ComponentTable::Add<PieceObject>("PieceObject");
    ComponentTable::Add<PreCarInfo>("PreCarInfo");
    ComponentTable::Add<SelfRotateAround>("SelfRotateAround");
}

}  // namespace kv
