package com.android.billingclient.api;

import java.util.List;

public class Purchase {
    public static final class PurchaseState {
        public static final int PURCHASED = 1;
        public static final int PENDING = 2;
    }

    public int getPurchaseState() { return 0; }
    public List<String> getProducts() { return List.of(); }
    public String getOrderId() { return ""; }
    public String getPurchaseToken() { return ""; }
}
