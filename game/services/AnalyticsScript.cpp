#include "game/services/AnalyticsScript.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace game {

namespace {

class FileAnalytics final : public AnalyticsService {
public:
    explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
    void record(const std::string& name, const AnalyticsParameters& parameters) override {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        std::ofstream out(path_, std::ios::app);
        if (!out) {
            engine::log::warn("analytics: cannot write {}", path_);
            return;
        }
        nlohmann::json line{{"event", name}, {"parameters", parameters}};
        out << line.dump() << '\n';
    }

private:
    std::string path_;
};

} // namespace

std::unique_ptr<AnalyticsService> makeFileAnalytics(const std::string& path) { return std::make_unique<FileAnalytics>(path); }

void AnalyticsScript::setService(std::unique_ptr<AnalyticsService> service) {
    engine::Providers& providers = engine::Engine::current().providers();
    if (service)
        providers.own<AnalyticsService>(std::move(service));
    else
        providers.set<AnalyticsService>(nullptr);
}
AnalyticsService* AnalyticsScript::service() { return engine::provider<AnalyticsService>(); }

void AnalyticsScript::Awake() {
    instance = this;
    engine::dontDestroyOnLoad(&gameObject());
}

void AnalyticsScript::Event(const std::string& name, const AnalyticsParameters& parameters) {
    if (AnalyticsService* s = service()) s->record("v35 " + name, parameters);
}

void AnalyticsScript::Event(const std::string&) {}

void AnalyticsScript::RecordLevelEvent(const std::string& name, int levelNumber, bool spaceBeforeNumber) {
    AnalyticsScript* analytics = instance.get();
    if (!analytics) return;
    const std::string n = std::to_string(levelNumber);
    analytics->Event(name, {{"level_index", n}});
    analytics->Event(name + (spaceBeforeNumber ? " " : "") + n);
}

void AnalyticsScript::RecordModeEvent(const std::string& name, int mode) {
    AnalyticsScript* analytics = instance.get();
    if (!analytics) return;
    analytics->Event(name, {{"", std::to_string(mode)}});
    analytics->Event(name);
}

LONGSHOT_COMPONENT(AnalyticsScript) {}

} // namespace game
