/*
 * Runs a save transfer as a small state machine: Begin picks the direction and then asks for a
 * path, exports at once or opens the browser's picker, and step_ decides what a confirm, a key or
 * an arriving upload does next. Show rewrites the whole panel from its arguments and from step_,
 * so step_ has to be set before Show is called. An import takes two stages: Read parses the file
 * into reading_ and asks, and Replace then writes that same reading over the save. Close drops the
 * reading, releases the screen hold and hides the panel.
 */
#include "game/ui/settings/transfer/save_transfer.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/browser_storage.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/loading_manager.h"
#include "game/core/flow/player_message.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_game.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/sound/sound_manager.h"
#include "game/ui/settings/transfer/path_entry.h"

namespace {

// Begin hands this name to PickUpload and Update reads the same name back from browser_folder, so
// the two must stay equal.
constexpr char kPickedName[] = "brindlemoor-import.json";

// getenv gives null for an unset variable, hence the test before the read; an empty HOME also
// falls back to the working directory.
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

// True means the player types a path for both directions; false means a picker for the import and
// a download for the export.
bool PathsAreTheWay() {
    return engine::Platform::Current().NamesFilesByPath();
}

void PlayClick() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

std::string_view Title(SaveTransfer::Way way) {
    return way == SaveTransfer::Way::Export ? AppLanguages::Text_export_save
                                            : AppLanguages::Text_import_save;
}

// "1 gem", "1,340 coins".
std::string Count(int32_t count, std::string_view one, std::string_view many) {
    return TextFormat::Grouped(count) + " " + std::string(count == 1 ? one : many);
}

// A label that is not there is skipped, so the callers need no checks of their own.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.get()) shown->text = std::move(text);
}

}  // namespace

void SaveTransfer::Begin(Way way) {
    way_ = way;
    reading_.reset();
    PlayClick();
    if (PathsAreTheWay()) {
        // Both directions start from the same offered name, so an import left untouched looks for
        // the name an export would use at this moment.
        path_ = DefaultPath();
        AskPath();
    } else if (way == Way::Export) {
        Export();
    } else if (engine::Platform::Current().PickUpload(browser_folder / kPickedName)) {
        step_ = Step::Picking;
        // The empty confirm text hides that button, which leaves cancelling as the one answer
        // while the picker is open.
        Show(Title(way), {std::string(AppLanguages::Text_import_picking)}, {}, true);
    } else {
        Tell(AppLanguages::Text_import_failed, "no file can be picked here");
    }
}

std::string SaveTransfer::DefaultPath() const {
    return "~/" + ExportFileName(SaveClock::Now());
}

void SaveTransfer::AskPath() {
    step_ = Step::Path;
    Show(Title(way_),
         {std::string(way_ == Way::Export ? AppLanguages::Text_export_prompt
                                          : AppLanguages::Text_import_prompt)},
         way_ == Way::Export ? AppLanguages::Text_export_go : AppLanguages::Text_import_go, true);
}

void SaveTransfer::InteractConfirm() {
    PlayClick();
    switch (step_) {
        case Step::Path:
            if (way_ == Way::Export)
                Export();
            else
                Read(ChosenPath(path_, Home()));
            break;
        case Step::Confirm:
            Replace();
            break;
        case Step::Told:
            Close();
            break;
        // There is nothing to confirm in these two steps: Picking moves on from Update, once the
        // upload has arrived.
        case Step::Closed:
        case Step::Picking:
            break;
    }
}

void SaveTransfer::InteractCancel() {
    PlayClick();
    Close();
}

void SaveTransfer::Export() {
    // What the player sees goes out, not only what was saved a while ago.
    if (SaveGame::CanWrite()) SaveGame::Save();
    const bool by_path = PathsAreTheWay();
    const std::filesystem::path file =
        by_path ? ChosenPath(path_, Home()) : browser_folder / ExportFileName(SaveClock::Now());
    const engine::Result<SaveSummary> exported = ExportSave(engine::DataFolder::Get(), file);
    if (!exported) return Tell(AppLanguages::Text_export_failed, exported.error);
    // With a path the export is finished once the file is written. In a browser the file has only
    // reached browser_folder by now, so success is told after OfferDownload has accepted it too.
    if (by_path) return Tell(AppLanguages::Text_exported, file.string());
    if (!engine::Platform::Current().OfferDownload(file))
        return Tell(AppLanguages::Text_export_failed, "the page offers no download");
    Tell(AppLanguages::Text_exported_download, file.filename().string());
}

// Leads to Confirm or to Told. A file that cannot be read leaves the stored save alone, and since
// Told has only OK, another try starts again from Begin.
void SaveTransfer::Read(const std::filesystem::path& file) {
    engine::Result<ImportReading> reading = ReadImport(file);
    if (!reading) return Tell(AppLanguages::Text_not_a_save, reading.error);
    reading_ = std::move(*reading.value);
    // Refers to the member, because the local result has just been moved from.
    const SaveSummary& summary = reading_->summary;
    // Items and boxes are summed over the tabs: tabs with 3, 0 and 5 items are shown as "8 items".
    const auto items =
        std::accumulate(summary.tabs.begin(), summary.tabs.end(), 0,
                        [](int32_t sum, const auto& tab) { return sum + tab.items; });
    const auto boxes =
        std::accumulate(summary.tabs.begin(), summary.tabs.end(), 0,
                        [](int32_t sum, const auto& tab) { return sum + tab.boxes; });
    step_ = Step::Confirm;
    Show(Title(way_),
         {std::string(AppLanguages::Text_import_question),
          TextFormat::Format(AppLanguages::Text_import_summary, summary.level,
                             Count(summary.coins, "coin", "coins"),
                             Count(summary.gems, "gem", "gems")),
          TextFormat::Format(AppLanguages::Text_import_items, Count(items, "item", "items"),
                             Count(boxes, "unopened box", "unopened boxes")),
          std::string(AppLanguages::Text_import_keeps)},
         AppLanguages::Text_import_replace, true);
}

// Acts only on a reading that Read has stored. The order is fixed: finish the pending write,
// import, persist, then load; a failed import returns before the load, so the running game goes on
// with the data it has.
void SaveTransfer::Replace() {
    if (!reading_) return;
    // A write still on its way would land over the import.
    SaveGame::FinishWrite();
    const engine::Result<std::filesystem::path> imported =
        ImportSave(engine::DataFolder::Get(), *reading_);
    if (!imported) return Tell(AppLanguages::Text_import_failed, imported.error);
    for (const std::string& line : reading_->fitted) engine::Log(line);
    // An empty path in a successful result means there was no earlier save to copy, which is not a
    // failure.
    engine::Log(imported.value->empty()
                    ? "import: there was no save to keep"
                    : "import: the replaced save is kept as " + imported.value->string());
    engine::browser_storage::Persist();
    reading_.reset();
    Close();
    // The game goes on from the import as a start would: read back, fitted to the tables, and
    // the battle built again on it.
    SaveGame::Load();
    UserData::Instance.FitToData(AppManager::Data());
    LoadingManagerExtension::ExecuteLoading(
        SceneEnum::SceneId::Scene_Dev, [] { PlayerMessage::Say(AppLanguages::Text_imported); });
}

// Ends a transfer with a headline and its detail. The detail goes to the second line, the one the
// layout lets wrap, and with no cancel button the OK button moves to the middle.
void SaveTransfer::Tell(std::string_view head, std::string detail) {
    step_ = Step::Told;
    Show(Title(way_), {std::string(head), std::move(detail)}, AppLanguages::Text_transfer_ok,
         false);
}

// Dropping the reading here means a cancelled import cannot be confirmed later. The keyboard is
// not handed back here but in the next Update.
void SaveTransfer::Close() {
    step_ = Step::Closed;
    reading_.reset();
    hold_.Set(false);
    if (engine::GameObject* shown = panel.get()) shown->SetActive(false);
}

// The loop runs over the labels and not over the texts: two texts fill the first two labels and
// clear the other two, so nothing stays from the step before, and texts beyond kLines would not be
// shown.
void SaveTransfer::Show(std::string_view title, std::initializer_list<std::string> lines,
                        std::string_view confirm, bool cancel) {
    SetText(label_title, std::string(title));
    auto line = lines.begin();
    for (const engine::Ref<engine::Text>& label : label_lines)
        SetText(label, line != lines.end() ? *line++ : std::string());
    const bool asks_path = step_ == Step::Path;
    if (engine::GameObject* well = path_well.get()) well->SetActive(asks_path);
    // The underscore stands for the cursor and comes on top of the limit: a path of 50 characters
    // shows the mark, its last 41 characters and then "_", while one of 42 is shown whole.
    SetText(label_path, asks_path ? PathTail(path_, kPathCharacters) + "_" : std::string());
    if (engine::GameObject* button = button_cancel.get()) button->SetActive(cancel);
    SetText(label_confirm, std::string(confirm));
    if (engine::GameObject* button = button_confirm.get()) {
        button->SetActive(!confirm.empty());
        // Set on each call, since the same button stands at -1.85 beside the cancel button in one
        // step and at 0 in another.
        if (auto* rect = button->GetComponent<engine::RectTransform>())
            rect->set_anchoredPosition({cancel ? -kButtonX : 0, kButtonY});
    }
    if (engine::GameObject* shown = panel.get()) shown->SetActive(true);
    hold_.Set(true);
    // The panel answers Return and Escape itself, and the field takes every other key.
    engine::Input::keyboardTaken = true;
}

void SaveTransfer::Update() {
    if (step_ == Step::Closed) {
        // Handed back a frame late, so the key that closed the panel acts on nothing else.
        engine::Input::keyboardTaken = false;
        return;
    }
    // Tested before the typed text, so Escape wins over anything typed in the same frame, in every
    // open step.
    if (engine::Input::GetKeyDown("escape")) return InteractCancel();
    if (step_ == Step::Picking) {
        // Asked each frame until the upload is there; Read then changes the step, which ends the
        // asking.
        if (engine::Platform::Current().TakeUpload()) Read(browser_folder / kPickedName);
        return;
    }
    const std::string_view typed = engine::Input::inputString();
    if (typed.empty()) return;
    // Without a field to write in, Return counts as the confirm button and other text is ignored.
    if (step_ != Step::Path) {
        if (typed.find('\n') != std::string_view::npos) InteractConfirm();
        return;
    }
    // The frame's whole text is applied before the return acts, so a path and its Return arriving
    // in one frame are read complete.
    const bool returned = EditPath(path_, typed);
    SetText(label_path, PathTail(path_, kPathCharacters) + "_");
    if (returned) InteractConfirm();
}

// A panel destroyed while open gets no further Update to release the keyboard, and the shared flag
// would stay set.
void SaveTransfer::OnDestroy() {
    engine::Input::keyboardTaken = false;
}
