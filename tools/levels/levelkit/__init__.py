"""The level kit: builders for scene and template files, the ground of a level and what is
built from it, and the parts every level scene shares. A level script imports it and holds only
its layout (tools/levels/world_1_1.py; docs/how-to-add-a-level.md)."""

from .builders import (CONTENT, ROOT, T, box, button, call, clip, comp, copy, fill_parent, image,
                       kinematic, obj, particles, rect, sound_manager, sprite, text, tiled,
                       write_json)
from .ground import SURFACE, Ground, arc, ground_tiles, outline, platform, water
from .level import (SCREENS, Settings, VIEW_HALF_WIDTH, level_scene, right_end_camera_x,
                    no_task_counter, screen_x, start_and_finish)
