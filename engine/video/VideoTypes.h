#pragma once

// The video module: a headless video player and the paths of read-only data files.
//
// What there is:
//   VideoPlayer     plays the video file at its source path: the trace says which file plays
//                   (`video "OBJECT" plays "FILE"`); a missing file is a warning, never a crash.
//   DataFolderPath  joins a file name to the app's read-only data folder, refusing names that
//                   would leave it.

namespace engine {

class TypeRegistry;

/// Registers the video module's content types: "VideoPlayer".
void RegisterVideoTypes(TypeRegistry& types);

}  // namespace engine
