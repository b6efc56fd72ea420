#pragma once
// The once-per-run start of the analytics service that carries remote configuration.
#include <cstdint>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/services/RemoteConfig.h"

namespace Dravik {

enum class FirebaseStatus : int32_t { None = 0, Initializing = 1, Successful = 2, Failed = 3 };

/// Starts the service the first time such a component starts and tells its waiters how that ended; later ones do
/// nothing. A failed dependency check is logged as an error and leaves the service off for the run.
class FirebaseController : public Engine::Component {
    DESCRIBED(FirebaseController, Engine::Component)

public:
    static void Initialize();
    static void InitializeFirebase();
    static bool IsInitializationFailed() { return Status == FirebaseStatus::Failed; }
    static bool IsInitializationSuccessful() { return Status == FirebaseStatus::Successful; }
    static bool IsInitializationOver() { return IsInitializationSuccessful() || IsInitializationFailed(); }
    /// Forgets the run's start (tests, restarts).
    static void ResetStatics();

    static inline FirebaseStatus Status = FirebaseStatus::None;
    static inline Engine::RemoteServiceStatus DependencyStatus = Engine::RemoteServiceStatus::UnavailableOther;
    /// Raised once, when the start has ended; later subscribers are never called.
    static inline Engine::Event<bool> OnInitialized;

protected:
    void OnStart() override;

private:
    static void Checked(Engine::RemoteServiceStatus status);
};

}  // namespace Dravik
