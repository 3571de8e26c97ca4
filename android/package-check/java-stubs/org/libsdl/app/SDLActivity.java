package org.libsdl.app;

import android.app.Activity;

public abstract class SDLActivity extends Activity {
    protected String[] getLibraries() { return new String[0]; }
    protected String[] getArguments() { return new String[0]; }
}
