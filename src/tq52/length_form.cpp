/*
 * The form is read from short_length_frames at every call, so a later version answer changes it.
 */
#include "length_form.h"
#include "shell/shared.h"

namespace tq52 {

LengthForm length_form_of_version()
{
    return [] { return shell::shared.short_length_frames; };
}

} // namespace tq52
