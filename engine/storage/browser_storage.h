// In a browser the data folder is a file system in memory that the page mirrors into the
// browser's persistent storage. After a file is safely written the page is asked to copy it
// there; elsewhere the disk already holds it and this does nothing.
#pragma once

namespace engine::browser_storage {

void Persist();

}  // namespace engine::browser_storage
