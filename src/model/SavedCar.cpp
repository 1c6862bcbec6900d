/*
 * Keeps each edited car in its own file in the save folder, and checks decoded data before handing
 * it out.
 */
#include "model/SavedCar.h"

#include <array>

#include "model/ByteConvert.h"
#include "model/LibraryBrick.h"
#include "model/SaveFolder.h"
#include "platform/core/Log.h"

namespace kv::SavedCar {

std::string Path(std::string_view name) {
    return SaveFolder::SavePath(name) + ".data";
}

std::optional<PieceNetwork> Load(std::string_view name) {
    const std::string path = Path(name);
    if (!Files::Exists(path)) return std::nullopt;
    auto car = ByteConvert::FromBytes<PieceNetwork>(Files::Read(path).value_or(Bytes()));
    if (car && car->IsValid()) return car;
    Log::Warning("{} cannot be read", path);
    return std::nullopt;
}

bool Save(std::string_view name, const PieceNetwork& car) {
    const std::string path = Path(name);
    // Load serves here as the test of the old file. If an unreadable one cannot be set aside, the
    // save ends before writing, so the old bytes stay.
    if (Files::Exists(path) && !Load(name) && !Files::SetAside(path)) return false;
    return Files::WriteTogether(std::array{FileChange{path, ByteConvert::GetBytes(car)}, LibraryBrick::AsFile()});
}

void Delete(std::string_view name) {
    Files::Remove(Path(name));
}

}  // namespace kv::SavedCar
