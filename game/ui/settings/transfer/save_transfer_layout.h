// The save transfer panel: a modal frame over the settings dialog with its title, up to four
// lines, the path field and the confirm and cancel buttons; hidden until the dialog opens it.
#pragma once

class SaveTransfer;

SaveTransfer& BuildSaveTransfer();
