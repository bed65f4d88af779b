/*
 * Supplies the fallbacks and the path tracking behind a conversion: tables set on the context win
 * over the running application's services, and Guard pairs Push with Pop so that Report can name
 * the current field.
 */
#include "engine/assets/JsonContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/IdRegistry.h"
#include "engine/core/Application.h"

namespace engine {

const ObjectIds* JsonContext::Objects() const {
    if (objects != nullptr || !Application::HasCurrent()) return objects;
    return &Application::Current().GetService<IdRegistry>();
}

AssetDatabase* JsonContext::Assets() const {
    if (assets != nullptr || !Application::HasCurrent()) return assets;
    return &Application::Current().GetService<AssetDatabase>();
}

void JsonContext::Push(std::string_view segment) {
    // Counted before the throw below, because Guard's Pop runs even when Push fails.
    ++depth_;
    // "waves", "[3]", "speed" make "waves[3].speed".
    if (!path_.empty() && !segment.empty() && segment.front() != '[') path_ += '.';
    path_ += segment;
    // Deeper than any reflected type nests: a self-nesting record fed a hostile file.
    if (depth_ > kMaxDepth) throw DataError("nested too deeply");
}

void JsonContext::Report(std::string_view message) {
    DataProblem problem{file, object, path_, std::string(message)};
    if (report == nullptr) throw LocatedDataError(problem.ToString());
    report->Add(std::move(problem));
}

}  // namespace engine
