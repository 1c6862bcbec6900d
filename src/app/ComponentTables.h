#pragma once

namespace kv {

/// Makes every component known to templates. Call it after the engine has started.
void RegisterComponents();

// One table a folder, under components/.
void RegisterPlatformComponents();
void RegisterModelComponents();
void RegisterWorldComponents();
void RegisterHistoryComponents();
void RegisterEditorComponents();
void RegisterVehicleComponents();
void RegisterUiComponents();

}  // namespace kv
