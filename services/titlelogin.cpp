/*
 * Begins the sign-in through GPGSManager, or does nothing when none exists.
 */
#include "services/titlelogin.h"

#include "services/gpgs_manager.h"

namespace services {

void Titlelogin::OnStart() {
    if (GPGSManager* gpgs = GPGSManager::Instance()) gpgs->Login();
}

}  // namespace services
