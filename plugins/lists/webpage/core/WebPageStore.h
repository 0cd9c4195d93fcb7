#pragma once

#include "plugins/frame/ExerciseContext.h"

#include <QString>

namespace vnt::db {
class Session;
}

namespace vnt::lists {

// The web page screen's data in the plug-in's own session: the pupil, the exercise and the
// list text (the page's address) of a visit, and the row that keeps it.
class WebPageStore final {
public:
    WebPageStore(db::Session& session, QString centralAlias);
    ~WebPageStore();

    // What a visit shows; the missing text when the pupil or the exercise is not there.
    struct PageRun {
        QString missing;
        QString firstName;
        QString listText;
        int page = 0;
    };
    PageRun loadPage(int screen, int aPupilNo, int aExerciseNo);
    // The row of a visit: who worked on which exercise, when and how long, passed; nothing
    // else, and the settings record stays as it is. Empty when kept, else what failed.
    QString writeVisit();

private:
    plugin::ExerciseContext context_;
    int screen_ = 0;
};

} // namespace vnt::lists
