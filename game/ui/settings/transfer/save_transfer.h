// The panel a save leaves and enters the game through, opened from the settings dialog.
// Export: on a desktop the player writes the file's path (offered:
// "~/brindlemoor-save-YYYYMMDD.json") and is shown where it went; in a browser the save is
// downloaded. Import: the player writes a path (a browser opens its file picker instead), the
// file is read as any save is, and what it holds is shown; only "Replace" replaces the save,
// after the current one is kept as a copy, and the battle then starts again on the import. A
// file that is no save is said to be one and changes nothing. The path is only ever a file to
// read or write.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/save/transfer/save_transfer.h"
#include "game/kit/dialogs/screen_hold.h"

class SaveTransfer : public engine::Behaviour {
  public:
    enum class Way { Export, Import };
    // Path: the field is written; Picking: the browser's picker is open; Confirm: an import
    // read, waiting for the answer; Told: an outcome shown until OK.
    enum class Step { Closed, Path, Picking, Confirm, Told };
    static constexpr int kLines = 4;
    // What the field shows of a long path: its end.
    static constexpr std::size_t kPathCharacters = 42;
    // The buttons side by side; the confirm button alone stands in the middle.
    static constexpr float kButtonX = 1.85f, kButtonY = -2.15f;
    static constexpr engine::Vector2 kButtonSize{3.4f, 1.0f};

    // Scene data.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> label_title;
    std::array<engine::Ref<engine::Text>, kLines> label_lines;
    engine::Ref<engine::GameObject> path_well;
    engine::Ref<engine::Text> label_path;
    engine::Ref<engine::GameObject> button_confirm;
    engine::Ref<engine::Text> label_confirm;
    engine::Ref<engine::GameObject> button_cancel;

    // Where a picked file lands in a browser, and where an export is written before it is
    // downloaded.
    std::filesystem::path browser_folder = "/tmp";

    void Begin(Way way);
    void InteractConfirm();
    void InteractCancel();

    Step step() const { return step_; }
    Way way() const { return way_; }
    const std::string& path() const { return path_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void AskPath();
    void Export();
    void Read(const std::filesystem::path& file);
    void Replace();
    void Tell(std::string_view head, std::string detail);
    void Close();
    // Shows the step's texts; lines past the given ones are empty.
    void Show(std::string_view title, std::initializer_list<std::string> lines,
              std::string_view confirm, bool cancel);
    std::string DefaultPath() const;

    Step step_ = Step::Closed;
    Way way_ = Way::Export;
    std::string path_;
    std::optional<ImportReading> reading_;
    // Nothing under the panel takes a press while it shows.
    ScreenHold hold_;
};
