/*
 * Builds the long-lived objects and hands each the ones it works with. Construction follows the
 * order of the members in the struct, not of this list, so a member must be declared below those
 * its constructor uses. Destruction runs the other way round, after the open scene has been
 * closed.
 */
#include "core/services.h"

Services::Services(const Seams& seams, Settings settings, const Folders& folders,
                   std::vector<ContentGroup> catalogue)
    : clock(seams.clock),
      sockets(seams.sockets),
      platform(seams.platform),
      preferences(folders.data.filePath("preferences.json"), seams.keyring, "token"),
      configuration(std::move(settings), preferences),
      api(seams.http, configuration, preferences),
      toast(clock),
      common(configuration, toast, platform),
      audio(seams.sound, configuration, preferences, folders.packaged.filePath("Audio")),
      internet(platform),
      player(clock, configuration, preferences, api),
      images(seams.http, platform, dispatcher, configuration, preferences, toast),
      content(clock, seams.http, configuration.ContentUrl(), folders.data.filePath("content"),
              std::move(catalogue)),
      stage(clock, content, platform),
      loader(platform, stage),
      gui(clock, audio),
      scenes(clock, stage, gui) {
    // The windows go with the scene at once, without their close callbacks being run.
    QObject::connect(&stage, &Stage::sceneClosed, &gui, &GuiController::DropAll);
}

Services::~Services() {
    // The open scene uses all of the others.
    stage.Close();
}
