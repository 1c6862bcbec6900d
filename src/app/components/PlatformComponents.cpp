#include "app/ComponentTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterPlatformComponents() {
    ComponentTable::Add<AudioSource>("AudioSource");
    ComponentTable::Add<BoxCollider>("BoxCollider");
    ComponentTable::Add<Camera>("Camera");
    ComponentTable::Add<ConvexCollider>("ConvexCollider");
    ComponentTable::Add<MeshRenderer>("MeshRenderer");
    ComponentTable::Add<ParticleSystem>("ParticleSystem");
    ComponentTable::Add<RigidBody>("RigidBody");
    ComponentTable::Add<WheelCollider>("WheelCollider");
}

}  // namespace kv
