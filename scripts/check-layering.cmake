# Fails when a source file includes against the layering of the code:
#  - engine/ includes nothing of game/, app/ or tests/;
#  - a game folder includes engine/, its own subsystem and earlier ones, any folder's service interface
#    (a header named I<Upper>*.h, e.g. game/hero/IHeroPowerStats.h), and later folders only where
#    kAllowed below names the call the design asks for;
#  - game code reaches the libraries the engine wraps only through engine/.
# Run: cmake -DROOT=<source dir> -P scripts/check-layering.cmake (ctest runs it as the test "layering").

# Subsystem of each game folder, in the order of the game's subsystems.
set(kSubsystem_foundation 1)
set(kSubsystem_combat 1)
set(kSubsystem_hero 2)
set(kSubsystem_input 3)
set(kSubsystem_camera 3)
set(kSubsystem_ai 4)
set(kSubsystem_enemies 4)
set(kSubsystem_levels 5)
set(kSubsystem_world 5)
set(kSubsystem_progression 6)
set(kSubsystem_persistence 6)
set(kSubsystem_services 6)
set(kSubsystem_ui 7)
set(kSubsystem_effects 8)
set(kSubsystem_audio 8)

# Calls of a subsystem into a later one that the design asks for: "<from folder> <to folder or header>".
set(kAllowed
  # Combat: damage and projectiles call the camera shaker, drops, upgrade levels and the player state;
  # characters hold an evasion visual.
  "combat camera/CameraShaker.h"
  "combat world/DropCollectables.h"
  "combat progression"
  "combat effects/CustomVFX.h"
  # The hero reads its input handler's scheme, the level settings, the player state and upgrades.
  "hero input"
  "hero levels/LevelController.h"
  "hero progression"
  # Abilities show their floating texts over the hero and its enemies.
  "hero ui/FloatingTextFactory.h"
  "hero ui/FloatingTextCSS.h"
  # The hero hears the save system's run and scene records; its scene record snaps the camera rig to it.
  "hero persistence/SaveSystem.h"
  "hero camera/CameraMovement.h"
  # The hookshot shakes the camera on impact and flies its hook's rope; the bladestorm spins its disc.
  "hero camera/CameraShaker.h"
  "hero effects/HookRopeVFX.h"
  "hero effects/BladestormDiscVFX.h"
  # The camera's rails and cut regions are hero regions, and cut regions watch gameplay conditions.
  "camera world/PlayerCharacterInteractableRegion.h"
  "camera levels/GameplayCondition.h"
  # The input manager follows the navigation stack's flow events and asks the loader for the main menu.
  "input levels/LevelLoader.h"
  "input ui/UIFlow.h"
  # Enemies pause while the level is not active.
  "enemies levels/LevelController.h"
  # An enemy swaps the decal under it when the hero's focus changes.
  "enemies effects/DecalChanger.h"
  # Enemy attacks carry the screen-pulse style their hits give the hero.
  "enemies ui/DamageScreenPulseCss.h"
  # The grandpa rat's rat call switches an in-world spawner on.
  "enemies levels/ISpawnerObject.h"
  # Checkpoints, the loader, the level controller and the scene state save and restore the run through the
  # save system; the controller and the loader go on to the act's next level.
  "levels persistence"
  "levels progression/ActManager.h"
  # The comic end flow opens the HUD's comic screen through the navigation stack; the portal intro fades the
  # HUD in and shows the portal's look.
  "levels ui/LevelHUDController.h"
  "levels ui/ComicScreen.h"
  "levels ui/UIFlow.h"
  "levels effects/PortalVFX.h"
  # The scene state restores the shops' stock.
  "levels progression/Shop.h"
  # A lockable region pays its price through the purchase region beside it; chests read the owned upgrades.
  "world progression/PurchaseRegion.h"
  "world progression/PlayerState.h"
  # Pickups pay out reward assets.
  "world progression/RewardData.h"
  # Comics play on the level's comic screen; comics and tutorials keep what was seen in save files of their own.
  "world ui/ComicScreen.h"
  "world persistence/StowSpecificPathSaveHelper.h"
  # Upgrade offers open the level's choice screen through the navigation stack.
  "progression ui/LevelHUDController.h"
  "progression ui/UIFlow.h"
  # The reward orb shows what it paid as a floating text in its own style.
  "progression ui/FloatingTextFactory.h"
  "progression ui/FloatingTextCSS.h"
  # The canvas enabler switches the bobs and kept rotations of its canvas with it; the quest panel hides the
  # billboard of the reward orb it copies to the hero.
  "ui effects/BuoyancyBob.h"
  "ui effects/KeepRotation.h"
  "ui effects/Billboard.h"
)

# Library headers game code reaches only through engine/.
set(kWrappedLibraries "^(bt[A-Z]|Bullet|Recast|Detour|DetourTileCache|glm/|SDL|epoxy/|GL/|ft2build|freetype/|png|sndfile|CLI/)")

if(NOT ROOT)
  message(FATAL_ERROR "check-layering: pass -DROOT=<source dir>")
endif()
# A relative root would glob nothing and pass.
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

function(allowed from target out)
  set(${out} FALSE PARENT_SCOPE)
  string(REGEX MATCH "^[a-z]+" targetFolder "${target}")
  foreach(entry IN LISTS kAllowed)
    if(entry STREQUAL "${from} ${target}" OR entry STREQUAL "${from} ${targetFolder}")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(problems "")
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp" "${ROOT}/game/*.h"
     "${ROOT}/game/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "check-layering: no engine/ or game/ sources under ${ROOT}")
endif()
foreach(source IN LISTS sources)
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  string(REGEX MATCH "^(engine|game)/([^/]+)/" folderMatch "${source}")
  set(layer "${CMAKE_MATCH_1}")
  set(folder "${CMAKE_MATCH_2}")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" pathMatch "${line}")
    set(path "${CMAKE_MATCH_1}")
    if(source MATCHES "^engine/")
      if(path MATCHES "^(game|app|tests)/")
        list(APPEND problems "${source}: the engine includes ${path}")
      endif()
      continue()
    endif()
    if(line MATCHES "<" AND path MATCHES "${kWrappedLibraries}")
      list(APPEND problems "${source}: game code includes the library header <${path}>: reach it through engine/")
      continue()
    endif()
    if(NOT folder OR NOT path MATCHES "^game/([^/]+)/(.+)$")
      continue()
    endif()
    set(to "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(to STREQUAL folder OR header MATCHES "(^|/)I[A-Z][A-Za-z0-9]*\\.h$")
      continue()
    endif()
    if(NOT DEFINED kSubsystem_${folder} OR NOT DEFINED kSubsystem_${to})
      list(APPEND problems "${source}: game/${folder} or game/${to} has no subsystem in scripts/check-layering.cmake")
      continue()
    endif()
    if(kSubsystem_${to} LESS_EQUAL kSubsystem_${folder})
      continue()
    endif()
    allowed("${folder}" "${to}/${header}" isAllowed)
    if(NOT isAllowed)
      list(APPEND problems "${source}: game/${folder} (subsystem ${kSubsystem_${folder}}) includes ${path} of a later subsystem (${kSubsystem_${to}}): reach it through a service interface (I*.h) or move the type")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  foreach(problem IN LISTS problems)
    message("${problem}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) against the layering (scripts/check-layering.cmake)")
endif()
message(STATUS "layering: ${ROOT} follows it")
